// The desktop's stand-ins for outside services, as the game sees them.
#include "platform/FBUIBridge.h"
#include "tests/platform/Listener.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Puts one listener in the player service's seat for the length of a test. Other services get it
// from the tests that need them, through their own setters.
class StandInTest : public HostFixture {
protected:
    // Services answer from the pump and not inside the call, so the queue has to run before the
    // text is read.
    std::string answers() {
        pump();
        return heard.take();
    }

    /// Through the host's login dialog, as a player would.
    void logInToFacebook() {
        FBUIBridge::Login();
        answer(0);
        // Drops what the login reported, so that the caller's next expectation starts from
        // nothing.
        heard.take();
    }

    static constexpr const char* kFacebookUser = "100000000000001";
    // The order of these three matters: members are destroyed in reverse, so the seat gives the
    // old handler back while the listener still lives, and the listener goes before the text it
    // writes to.
    Heard heard;
    Listener listener{heard};
    PlayerServiceSeat seat{listener};
    NxGameIServiceAPI* api = NxGameIServiceAPI::sharedInstance();
};

TEST_F(StandInTest, ThePatchReportsProgressFrameByFrameAndDeliversTheGameData) {
    settings.gameDataFile = dataDir().write("game.json", R"({"name":"🐣"})");
    // The host has to start again to take up the changed settings.
    ASSERT_EQ(restartHost(), "");
    auto* patcher = NxGamePatcher::sharedInstance();
    patcher->setHandlerImpl(&listener);
    patcher->initPatcher("cms", "app");
    EXPECT_EQ(heard.take(), "") << "never inside the call that asked";
    // A single step of the host brings just the first two reports; `answers()` then runs the rest
    // to the end.
    host().pump();
    EXPECT_EQ(heard.take(), "installed() percent(0)");
    EXPECT_THAT(answers(), EndsWith("percent(100) patched()"));
    EXPECT_EQ(patcher->getListConfig(), R"({"name":"🐣"})");
    // False means that nothing is left to do after the patch.
    EXPECT_FALSE(host().pump());
}

TEST_F(StandInTest, OnlyAnAcceptedPurchaseLeavesAReceipt) {
    auto* store = NxGameIAP::sharedInstance();
    store->setHandlerImpl(&listener);
    store->addProductInfo({.productId = "gold", .name = "Pouch", .price = "$0.99", .type = 1});
    // An unknown product is refused at once, without a dialog: the first dialog below is already
    // the one for `gold`.
    EXPECT_FALSE(store->purchaseItem("unknown", true));
    ASSERT_TRUE(store->purchaseItem("gold", true));
    EXPECT_THAT(dialogs().at(0).message, AllOf(HasSubstr("Pouch ($0.99)"), HasSubstr("charges nothing")));
    // Button 0 accepts and gives result 1; button 1 declines and gives 0.
    answer(0);
    EXPECT_EQ(heard.take(), "purchase(gold,1)");

    store->purchaseItem("gold", true);
    answer(1);
    EXPECT_EQ(heard.take(), "purchase(gold,0)");
    // The receipt is that of the first purchase, which the declined one has not wiped. It stays
    // until it is cleared.
    EXPECT_THAT(store->getLastPurchaseValidationJson(), HasSubstr("gold"));
    store->clearLastPurchaseValidationJson();
    EXPECT_EQ(store->getLastPurchaseValidationJson(), "");
}

TEST_F(StandInTest, TheCouponPageGrantsOnlyKnownCodes) {
    NxGameCoupon::sharedInstance()->setHandlerImpl(&listener);
    // Opens the page, types the code, presses the button and returns what was heard.
    const auto type = [&](int button, const char* code) {
        NxGameCoupon::sharedInstance()->showRegisterPage(nullptr);
        answer(button, code);
        return heard.take();
    };
    // The blanks around the code are cut off, and the coupon is reported before the page closes.
    EXPECT_EQ(type(0, " 3004 "), "coupon(1,3004) couponClosed()");
    // Cancelling reports the closing alone, even with a valid code typed in.
    EXPECT_EQ(type(1, "3004"), "couponClosed()");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(type(0, "3005"), "coupon(0,3005) couponClosed()");
    // An unknown code is reported as failed and also explained to the player in a second dialog.
    EXPECT_THAT(dialogs().at(0).message, HasSubstr("no coupon"));
}

TEST_F(StandInTest, DialogsSpeakTheDeviceLanguage) {
    // Set once before the loop: the handler stays registered across the restarts.
    NxGameBoard::sharedInstance()->setHandlerImpl(&listener);
    // French has no texts of its own here and falls back to English.
    for (const auto& [language, close] : {std::pair("ko", "닫기"), {"ja", "閉じる"}, {"fr", "Close"}}) {
        settings.language = language;
        ASSERT_EQ(restartHost(), "");
        NxGameBoard::sharedInstance()->showBoardPage("board", "m1", "Clovie", nullptr, false, nullptr, nullptr,
                                                     nullptr);
        EXPECT_EQ(dialogs().at(0).buttons.back(), close);
        answer(0);
        EXPECT_EQ(heard.take(), "boardClosed()");
    }
}

TEST_F(StandInTest, AnInterstitialPassesByItselfAndARewardIsAskedFor) {
    auto* ads = AdmobManager::sharedManager();
    ads->setDelegate(&listener);
    EXPECT_FALSE(ads->availableAd("banner"));
    EXPECT_TRUE(ads->availableAd("interstitial"));
    ads->showAd("interstitial");
    // Closes without an answer to any dialog, unlike the rewarded ad below, whose reward comes
    // before its closing.
    EXPECT_EQ(answers(), "adLoading() adShown() adClosed()");
    ads->showAd("rewarded");
    answer(0);
    EXPECT_EQ(heard.take(), "adLoading() adShown() adReward(reward,1) adClosed()");
}

TEST_F(StandInTest, EachAccountKeepsItsRecordFromRunToRun) {
    api->playerSetMetaByKey("player_info", R"({"gold":1})");
    EXPECT_EQ(answers(), "set(0)") << "not logged in";
    api->playerRegisterToRealm("realm");
    // An empty key asks for the whole record, which is `{}` for a new account.
    api->playerGetMetaByKey("");
    api->playerSetMetaByKey("player_info", R"({"gold":5})");
    // `player_info` has to be valid JSON, so this is refused and the 5 gold stay. `motto` may be
    // plain text.
    api->playerSetMetaByKey("player_info", "{cut");
    api->playerSetMetaByKey("motto", "hi");
    EXPECT_EQ(answers(), "realm(1,1) meta(1,{}) set(1) set(0) set(1)");

    // The restart ends the login but not the record: the second value of `realm` turns from 1
    // (new) to 0.
    ASSERT_EQ(restartHost(), "");
    EXPECT_FALSE(api->isLoggedIn());
    api->playerRegisterToRealm("realm");
    api->playerGetMetaByKey("");
    api->playerGetMetaByKey("motto");
    EXPECT_EQ(answers(), R"(realm(1,0) meta(1,{"motto":"hi","player_info":{"gold":5}}) meta(1,{"motto":"hi"}))");

    logInToFacebook();
    api->playerRegisterToFacebook("realm", kFacebookUser, FBUIBridge::GetAccessToken().c_str(), "app");
    api->playerGetMetaByKey("");
    // The Facebook account starts with an empty record of its own, but saving `player_info` there
    // also overwrites the device's copy, from 5 gold to 2.
    api->playerSetMetaByKey("player_info", R"({"gold":2})");
    EXPECT_EQ(answers(), "facebook(1,1) meta(1,{}) set(1)");
    EXPECT_EQ(dataDir().read("service/facebook.json"), R"({"gold":2})");
    EXPECT_EQ(dataDir().read("service/device.json"), R"({"gold":2})") << "or the next start would refund the gold";

    dataDir().write("service/facebook.json", "{cut");
    api->playerGetMetaByKey("");
    EXPECT_EQ(answers(), "meta(1,{})") << "a damaged copy counts as none";
    // Removes the file itself instead of leaving an empty record.
    api->playerClearMetaByKey("player_info", "");
    EXPECT_FALSE(std::filesystem::exists(dataDir().path() / "service/facebook.json"));
    api->playerLogout();
    EXPECT_FALSE(api->isLoggedIn());
}

TEST_F(StandInTest, TheFacebookRealmTakesOnlyTheCredentialsOfTheLoggedInUser) {
    // Tries both ways in, registering and reading by id, as both have to check the credentials.
    const auto linkAs = [&](const char* user, const std::string& token) {
        api->playerRegisterToFacebook("realm", user, token.c_str(), "app");
        api->playerGetMetaByFacebookId("realm", user, "player_info", token.c_str());
        return answers();
    };
    EXPECT_EQ(linkAs(kFacebookUser, ""), "facebook(0,0) facebookMeta(0,,100000000000001)") << "logged out";
    logInToFacebook();
    const std::string token = FBUIBridge::GetAccessToken();
    // With an empty token the case of the missing token below would prove nothing.
    ASSERT_NE(token, "");
    // Three wrong pairs follow: another user with the right token, the right user with none, and
    // the right user with an altered one.
    EXPECT_EQ(linkAs("200000000000002", token), "facebook(0,0) facebookMeta(0,,200000000000002)");
    EXPECT_EQ(linkAs(kFacebookUser, ""), "facebook(0,0) facebookMeta(0,,100000000000001)");
    EXPECT_EQ(linkAs(kFacebookUser, token + "x"), "facebook(0,0) facebookMeta(0,,100000000000001)");
    // The refused tries have not left a login behind.
    EXPECT_FALSE(api->isLoggedIn());
    EXPECT_EQ(linkAs(kFacebookUser, token), "facebook(1,1) facebookMeta(1,{},100000000000001)");
    EXPECT_TRUE(api->isLoggedIn());
}

TEST_F(StandInTest, CountersCountAndAnEventIsClaimedOnce) {
    // True raises the counter; false, used after the restart, just reads it and still finds 1.
    api->counter("visits", true);
    api->eventList(false);
    EXPECT_THAT(answers(), StartsWith(R"(counter(1,visits,1) events(1,[{"id":1,"desc":{"type":"monster")"));
    // Event 2 is not on offer, so it fails; event 1 succeeds once and fails the second time.
    api->eventApply(2);
    api->eventApply(1);
    api->eventApply(1);
    EXPECT_EQ(answers(), "applied(0,2,0) applied(1,1,0) applied(0,1,0)");

    ASSERT_EQ(restartHost(), "");
    api->counter("visits", false);
    api->eventList(false);
    // The claim outlasts the restart, so the list is empty but still a success.
    EXPECT_EQ(answers(), "counter(1,visits,1) events(1,[])");
    // With an object in this file the list is reported as failed, with no text.
    dataDir().write("service/events.json", "{}");
    api->eventList(false);
    EXPECT_EQ(answers(), "events(0,)");
}

} // namespace
