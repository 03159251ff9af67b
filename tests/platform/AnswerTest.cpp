// Every native reaches its handler. They are called through Java, so they also have to bind by name.
#include "platform/GameActivity.h"
#include "platform/jni/HostClass.h"
#include "tests/platform/Listener.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// fire() sends a call from the host through Java into the native and returns what the listener
// wrote down. Taking the text also empties it, so each expectation sees one call. A test sets
// `javaClass` before it fires, and an empty result means that no handler was told.
class AnswerTest : public HostFixture {
protected:
    /// What the listener hears when the host calls a native of `javaClass`.
    template <class... Args>
    std::string fire(const char* native, const Args&... args) {
        EXPECT_TRUE(jni::HostClass(javaClass).call(native, args...)) << native;
        return heard.take();
    }

    const char* javaClass = "";
    Heard heard;
    // Declared after `heard`, so it is destroyed first and never writes to a log that is gone.
    std::unique_ptr<Listener> listener = std::make_unique<Listener>(heard);
};

// Typed, because a bare nullptr passed to fire() would be deduced as std::nullptr_t and not as a
// string.
constexpr const char* kNull = nullptr;

TEST_F(AnswerTest, EachBoxAnswersItsOwnHandlerOnceAndBetweenFrames) {
    javaClass = "zz/velbrook/NxGameMsgBox";
    auto* boxes = NxGameMsgBox::sharedInstance();
    Heard otherHeard;
    Listener other(otherHeard);
    boxes->show(listener.get(), 7, "First", "one", "Yes", "No");
    // Read before the second box opens, as that one takes the next id. Both boxes carry the tag 7,
    // so the tag cannot tell them apart.
    const int first = NxGameMsgBox::g_iCurrentSeqId;
    boxes->showInputBox(&other, 7, "Second", "two");
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_THAT(dialogs()[0].buttons, ElementsAre("Yes", "No"));
    EXPECT_EQ(dialogs()[0].input, std::nullopt);
    EXPECT_THAT(dialogs()[1].buttons, ElementsAre("OK"));
    EXPECT_EQ(dialogs()[1].input, "");

    // Answers the newer box, and just its own handler hears of it.
    answer(0, "🐣");
    EXPECT_EQ(otherHeard.take(), "input(7,0,🐣)");
    host().answerDialog(dialogs()[0].id, 1);
    // An answer given in the background is kept through the pump and reaches the handler after the
    // return to the foreground.
    host().setBackground(true);
    pump();
    EXPECT_EQ(heard.take(), "");
    host().setBackground(false);
    pump();
    EXPECT_EQ(heard.take(), "box(7,1)");

    // The first answer used up the id, so a second finds no handler, and looking the id up yields
    // the tag -1.
    EXPECT_EQ(fire("onNxGameMsgBoxResult", first, 0), "");
    EXPECT_EQ(boxes->getSeqId2Info(first, false).tag, -1);
}

TEST_F(AnswerTest, ADestroyedHandlerIsWithdrawnEverywhere) {
    NxGameMsgBox::sharedInstance()->show(nullptr, 0, "Notice", "stays", "OK");
    NxGameMsgBox::sharedInstance()->show(listener.get(), 1, "Open", "goes", "OK");
    const int box = NxGameMsgBox::g_iCurrentSeqId;
    NxGameCoupon::sharedInstance()->setHandlerImpl(listener.get());
    NxGameContentProxy::sharedInstance()->addHandler(listener.get(), 1);
    NxGamePatcher::sharedInstance()->setHandlerImpl(listener.get());
    NxGamePatcher::sharedInstance()->initPatcher("", "");
    // Destroying the listener is enough: it leaves each service it was given to, and its open box
    // closes. The box without a handler stays, and nothing that was still on its way arrives in
    // the pump below.
    listener.reset();

    pump();
    EXPECT_EQ(heard.take(), "");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].message, "stays");
    EXPECT_EQ(NxGameMsgBox::sharedInstance()->getSeqId2Info(box, false).handler, nullptr);
    EXPECT_EQ(NxGameCoupon::sharedInstance()->getHandler(), nullptr);
    EXPECT_THAT(NxGameContentProxy::sharedInstance()->getHandlerList(), IsEmpty());
}

TEST_F(AnswerTest, Patcher) {
    javaClass = "zz/velbrook/NxGamePatcher";
    const auto check = [&] {
        // The fallback "failed" tells a call that did not go through from a native that answered
        // with an empty string.
        return jni::HostClass(javaClass).getOr<std::string>("failed", "onCheckToBeUpdatedFile", "a");
    };
    EXPECT_EQ(check(), "");
    NxGamePatcher::sharedInstance()->setHandlerImpl(listener.get());
    EXPECT_EQ(check(), "[]");
    EXPECT_EQ(heard.take(), "check(a)");
    EXPECT_EQ(fire("onEventPopupClosed", true), "popupClosed(1)");
    EXPECT_EQ(fire("onPatchComplete"), "patched()");
    EXPECT_EQ(fire("onFirstTimeAppInstall"), "installed()");
    // 50 of 200 is 25 percent. A total of zero counts as finished instead of being divided by, and
    // 300 of 200 is passed on as 150, without a cap.
    EXPECT_EQ(fire("onNotiDownloadStatus", 50, 200), "percent(25)");
    EXPECT_EQ(fire("onNotiDownloadStatus", 3, 0), "percent(100)");
    EXPECT_EQ(fire("onNotiDownloadStatus", 300, 200), "percent(150)");
}

TEST_F(AnswerTest, PagesMoviesAndPictures) {
    javaClass = "zz/velbrook/NxGameCoupon";
    EXPECT_EQ(fire("onNxGameCouponRegister", true, "1000"), "");
    NxGameCoupon::sharedInstance()->setHandlerImpl(listener.get());
    EXPECT_EQ(fire("onNxGameCouponRegister", true, "1000"), "coupon(1,1000)");
    EXPECT_EQ(fire("onNxGameCouponViewClose"), "couponClosed()");

    javaClass = "zz/velbrook/NxGameBoard";
    NxGameBoard::sharedInstance()->setHandlerImpl(listener.get());
    EXPECT_EQ(fire("onNxGameBoardViewClose"), "boardClosed()");

    javaClass = "zz/velbrook/NxGameMediaPlayer";
    EXPECT_EQ(fire("onNxGameMediaPlayerPlayState", 2), "");
    // The handler is set through a temporary object and still hears the next state, so it is not
    // kept in the object itself.
    NxGameMediaPlayer().setHandler(listener.get());
    EXPECT_EQ(fire("onNxGameMediaPlayerPlayState", 2), "movie(2)");

    javaClass = "zz/velbrook/NxGameImagePicker";
    // The picker gets its handler with each request, not beforehand.
    NxGameImagePicker::sharedInstance()->pickImageToFile(listener.get(), "a");
    EXPECT_EQ(fire("onNxGameImagePickerResult", "b"), "picked(b)");
}

TEST_F(AnswerTest, DownloadStatesFollowTheTagUntilTheDownloadEnds) {
    javaClass = "zz/velbrook/NxGameContentProxy";
    auto* proxy = NxGameContentProxy::sharedInstance();
    const auto state = [&](int value) {
        // 1 << 40 is 1099511627776, more than 32 bits hold, so a size that was narrowed on the way
        // would show.
        return fire("onNxGameContentProxyDownloadState", "url", int64_t{1}, int64_t{1} << 40, value);
    };
    proxy->addHandler(listener.get(), 9);
    // Adding the same handler with the same tag again must not make it hear a state twice.
    proxy->addHandler(listener.get(), 9);
    // The states 2, 4 and 5 end a download. Its url is then forgotten, so a later state finds no
    // tag 9 and goes unheard.
    for (const int last : {2, 4, 5}) {
        proxy->download("url", "path", false, 9);
        EXPECT_EQ(state(3), "download(url,1,1099511627776,3)");
        EXPECT_NE(state(last), "");
        EXPECT_EQ(state(1), "");
    }
    proxy->addHandler(listener.get(), 0);
    // Removal goes by handler and tag together, so the entry with tag 0 stays and hears of the
    // unknown url.
    proxy->removeHandler(listener.get(), 9);
    EXPECT_NE(state(1), "") << "an unknown url has tag 0";
    EXPECT_EQ(proxy->getHandlerList().size(), 1u);
}

TEST_F(AnswerTest, Store) {
    javaClass = "zz/velbrook/NxGameIAP";
    auto* store = NxGameIAP::sharedInstance();
    store->setHandlerImpl(listener.get());
    EXPECT_TRUE(store->addProductInfo({.productId = "gem", .name = "first"}));
    // A product id that is already there is refused, and the first entry keeps its name.
    EXPECT_FALSE(store->addProductInfo({.productId = "gem", .name = "second"}));
    EXPECT_EQ(store->getProductInfo("gem")->name, "first");
    EXPECT_EQ(store->getProductInfo(nullptr), nullptr);

    // The five texts after the id fill name, info1, price, info2 and info3 in that order, which
    // the joined "23456" proves.
    EXPECT_EQ(fire("NxGameIAP_ProductInfoResult", "gem", "2", "3", "4", "5", "6"), "product(gem)");
    const NxGameIAPItem& gem = *store->getProductInfo("gem");
    EXPECT_EQ(gem.name + gem.info1 + gem.price + gem.info2 + gem.info3, "23456");
    EXPECT_TRUE(gem.infoReceived);
    EXPECT_EQ(fire("NxGameIAP_ProductInfoResult", "other", "", "", "", "", ""), "product(null)");
    // A purchase of an unknown product is still reported with its code, and the product is null.
    EXPECT_EQ(fire("NxGameIAP_PurchaseProductResult", "other", -4), "purchase(null,-4)");

    // A shop row without a product id is stored under the empty one. A null id is no id, so it is not that row.
    ASSERT_TRUE(store->addProductInfo({.productId = "", .name = "unlisted"}));
    EXPECT_EQ(fire("NxGameIAP_PurchaseProductResult", kNull, 1), "purchase(null,1)");
    EXPECT_EQ(fire("NxGameIAP_ProductInfoResult", kNull, "2", "3", "4", "5", "6"), "product(null)");
    EXPECT_EQ(store->getProductInfo("")->name, "unlisted");
    EXPECT_FALSE(store->getProductInfo("")->infoReceived);

    // Ids that the store does not know and entries that are not strings are skipped, so "gem"
    // alone is left.
    EXPECT_EQ(fire("NxGameIAP_RestoreProductResult", R"(["other",{},"gem",[]])", 2), "restored(gem,2)");
    // The code 5 arrives as 3, and without products, although the list names a known one.
    EXPECT_EQ(fire("NxGameIAP_RestoreProductResult", R"(["gem"])", 5), "restored(,3)");
    // Text that is not a whole array of ids leaves the list empty but keeps the code. The 200,000
    // open brackets check that deep nesting does not exhaust the stack.
    for (const std::string& json : {std::string(), std::string("[\"gem\""), std::string(R"({"a":"gem"})"),
                                    std::string("\"gem\""), std::string(200'000, '[')})
        EXPECT_EQ(fire("NxGameIAP_RestoreProductResult", json, 2), "restored(,2)");
}

TEST_F(AnswerTest, PlayerService) {
    javaClass = "zz/velbrook/NxGameIServiceAPI";
    const PlayerServiceSeat seat(*listener);
    EXPECT_EQ(fire("onPlayerRegisterToRealm", true, false), "realm(1,0)");
    EXPECT_EQ(fire("onPlayerGetMetaByKey", true, "a"), "meta(1,a)");
    // A null text reaches the handler as an empty one.
    EXPECT_EQ(fire("onPlayerGetMetaByKey", true, kNull), "meta(1,)");
    EXPECT_EQ(fire("onPlayerSetMetaByKey", true), "set(1)");
    EXPECT_EQ(fire("onPlayerSetMetaExtensionByKey", true, "a", "b"), "extension(1,a,b)");
    EXPECT_EQ(fire("onPlayerClearMetaByKey", false, "a"), "cleared(0,a)");
    EXPECT_EQ(fire("onCounter", true, "a", 4), "counter(1,a,4)");
    EXPECT_EQ(fire("onEventList", true, "a"), "events(1,a)");
    EXPECT_EQ(fire("onEventApply", true, 4, 5), "applied(1,4,5)");
    EXPECT_EQ(fire("onPlayerRegisterToKakao", false, true), "kakao(0,1)");
    EXPECT_EQ(fire("onPlayerGetMetaByKakaoId", true, "a", "b"), "kakaoMeta(1,a,b)");
    EXPECT_EQ(fire("onSendPaymentToKakao", true), "kakaoPayment(1)");
    EXPECT_EQ(fire("onPlayerRegisterToFacebook", true, false), "facebook(1,0)");
    EXPECT_EQ(fire("onPlayerGetMetaByFacebookId", true, "a", "b"), "facebookMeta(1,a,b)");
    // Without a handler, the same call that was heard above is dropped.
    NxGameIServiceAPI::sharedInstance()->setHandler(nullptr);
    EXPECT_EQ(fire("onCounter", true, "a", 4), "");
}

TEST_F(AnswerTest, Ads) {
    javaClass = kGameActivityClass;
    auto* ads = AdmobManager::sharedManager();
    ads->setDelegate(listener.get());
    EXPECT_EQ(fire("onDidReceiveAd", "a"), "");
    EXPECT_EQ(fire("onDidFailToReceiveAdWithError", "a", "error"), "");
    EXPECT_EQ(fire("onDidStartAd", "a"), "adShown()");
    EXPECT_EQ(fire("onDidCloseAd", "b"), "adClosed()");
    // The amount loses its fraction and is kept within 0 and the largest int: 2.9 gives 2, -0.5
    // gives 0, and 1e30 gives 2147483647.
    EXPECT_EQ(fire("onDidRewardedAd", "c", "gold", 2.9), "adReward(gold,2)");
    EXPECT_EQ(fire("onDidRewardedAd", "d", "gold", -0.5), "adReward(gold,0)");
    EXPECT_EQ(fire("onDidRewardedAd", "e", "gold", 1e30), "adReward(gold,2147483647)");
    // An ad that was closed or has paid its reward is fetched again under its own id. "a" was
    // loaded, failed and started, and none of these asks for it again.
    EXPECT_THAT(calls("cacheAd"), ElementsAre(R"(["b"])", R"(["c"])", R"(["d"])", R"(["e"])"));

    ads->hideAd("interstitial");
    ads->hideAd("rewarded");
    // Of the three calls, one reaches the host, for the banner; the named interstitial and
    // rewarded ads cause none.
    ads->hideAll();
    EXPECT_EQ(heard.take(), "adShown()");
    EXPECT_THAT(calls("hideAd"), ElementsAre(R"(["banner"])"));
}

// A delegate readies itself before the host puts an ad up, and hears of a hidden banner only once it is gone.
TEST_F(AnswerTest, TheAdDelegateHearsOfAShowBeforeTheHostAndOfAHideAfterIt) {
    struct Witness : AdmobDelegate {
        void admobStartLoadingAd() override { seen.push_back("loading after " + asked()); }
        void admobCompleteLoadedAd() override { seen.push_back("shown after " + asked()); }

        std::function<std::string()> asked;
        std::vector<std::string> seen;
    } witness;
    // Lists the host calls made up to the moment of asking, so each note of the witness records
    // what the host had been told by then.
    witness.asked = [this] {
        std::string methods;
        for (const HostCall& call : calls())
            methods += (methods.empty() ? "" : ",") + call.method;
        return "[" + methods + "]";
    };
    auto* ads = AdmobManager::sharedManager();
    ads->setDelegate(&witness);
    // Clears the calls made so far, so the first note can expect an empty list.
    forgetCalls();
    ads->showAd("banner");
    ads->hideAd("banner");
    EXPECT_THAT(witness.seen, ElementsAre("loading after []", "shown after [showAd,hideAd]"));
}

} // namespace
