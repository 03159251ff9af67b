/*
 * Turns the callbacks of eleven service interfaces into one string that a test can compare in a
 * single expectation. Nearly all overrides do nothing but hand a short name and their arguments to
 * `note`, which appends them to the `Heard` that the test owns. The test lets a service run, then
 * reads and empties that string. A `Listener` registers itself nowhere: a test passes it to a
 * service's setter, and `PlayerServiceSeat` does so for the player service and undoes it at the
 * end of its scope.
 */
#pragma once

#include "platform/AdmobManager.h"
#include "platform/FBDelegate.h"
#include "platform/services/NxGameBoard.h"
#include "platform/services/NxGameContentProxy.h"
#include "platform/services/NxGameCoupon.h"
#include "platform/services/NxGameIAP.h"
#include "platform/services/NxGameIServiceAPI.h"
#include "platform/services/NxGameImagePicker.h"
#include "platform/services/NxGameMediaPlayer.h"
#include "platform/services/NxGameMsgBox.h"
#include "platform/services/NxGamePatcher.h"

#include <sstream>
#include <utility>

/// What a Listener has heard, as `box(7,1) patched()`.
struct Heard {
    // Entries stand in order of arrival, one space apart.
    std::string text;
    // Leaves the text empty, so the next call returns just what was heard in between, and the
    // entry that follows starts without a space.
    std::string take() { return std::exchange(text, {}); }
};

/// A handler of every host service that writes down what it hears.
class Listener : public AdmobDelegate,
                 public FBDelegate,
                 public NxGameBoardHandler,
                 public NxGameContentProxyHandler,
                 public NxGameCouponHandler,
                 public NxGameIAPHandler,
                 public NxGameIServiceAPIHandler,
                 public NxGameImagePickerHandler,
                 public NxGameMediaPlayerEventHandler,
                 public NxGameMsgBoxHandler,
                 public NxGamePatcherHandler {
public:
    // Keeps a reference, so `heard` has to outlive the listener.
    explicit Listener(Heard& heard) : m_heard(heard) {}

private:
    using Text = std::string;

    // Takes whatever can be streamed. A bool comes out as 1 or 0, since `boolalpha` is not set.
    template <class... Args>
    void note(const char* name, const Args&... args) {
        std::ostringstream out;
        // The first exchange yields "" and leaves ",", so `note("box", 7, 1)` writes `box(7,1)`.
        // With no arguments the fold expands to nothing and the variable goes unused, hence the
        // attribute.
        [[maybe_unused]] const char* separator = "";
        ((out << std::exchange(separator, ",") << args), ...);
        // The `Text(...)` makes this a string concatenation; two plain `const char*` could not be
        // added.
        m_heard.text += Text(m_heard.text.empty() ? "" : " ") + name + "(" + out.str() + ")";
    }
    // A callback without an item is written as `null` instead of being dereferenced.
    static Text idOf(const NxGameIAPItem* item) { return item ? item->productId : "null"; }

    void onNxGameMsgBoxResult(int tag, int button) override { note("box", tag, button); }
    void onNxGameMsgInputBoxResult(int tag, int button, Text text) override { note("input", tag, button, text); }
    void onNxPatcherEventPopupClosed(bool flag) override { note("popupClosed", flag); }
    void onNxPatcherPatchComplete() override { note("patched"); }
    // The stream's default float format drops trailing zeros, so a full download reads
    // `percent(100)`.
    void onNxPatcherDownloadStatus(float percent) override { note("percent", percent); }
    void onNxPatcherFirstTimeAppInstall() override { note("installed"); }
    void onCouponRegister(bool ok, const char* code) override { note("coupon", ok, code); }
    void onCouponViewClose() override { note("couponClosed"); }
    void onBoardViewClose() override { note("boardClosed"); }
    void onMediaPlayerPlayState(int state) override { note("movie", state); }
    void onImagePickerResult(Text path) override { note("picked", path); }
    void onContentProxyDownloadState(const char* url, int64_t a, int64_t b, int state) override {
        note("download", url, a, b, state);
    }
    void admobDidDismissScreen(const char* type, int amount) override { note("adReward", type, amount); }
    void admobStartLoadingAd() override { note("adLoading"); }
    void admobCompleteLoadedAd() override { note("adShown"); }
    void admobCloseAd() override { note("adClosed"); }
    void fbLoginCallback(bool ok, const Text& message) override { note("login", ok, message); }
    void fbLogoutCallback(bool ok) override { note("logout", ok); }
    void fbPostWallCompleted(bool ok) override { note("posted", ok); }
    void onNxGameIServiceAPI_PlayerRegisterToRealm(bool ok, bool isNew) override { note("realm", ok, isNew); }
    void onNxGameIServiceAPI_PlayerGetMetaByKey(bool ok, Text a) override { note("meta", ok, a); }
    void onNxGameIServiceAPI_PlayerSetMetaByKey(bool ok) override { note("set", ok); }
    void onNxGameIServiceAPI_PlayerSetMetaExtensionByKey(bool ok, Text a, Text b) override {
        note("extension", ok, a, b);
    }
    void onNxGameIServiceAPI_PlayerClearMetaByKey(bool ok, Text a) override { note("cleared", ok, a); }
    void onNxGameIServiceAPI_Counter(bool ok, Text a, int b) override { note("counter", ok, a, b); }
    void onNxGameIServiceAPI_EventList(bool ok, Text a) override { note("events", ok, a); }
    void onNxGameIServiceAPI_EventApply(bool ok, int a, int b) override { note("applied", ok, a, b); }
    void onNxGameIServiceAPI_PlayerRegisterToKakao(bool ok, bool a) override { note("kakao", ok, a); }
    void onNxGameIServiceAPI_PlayerGetMetaByKakaoId(bool ok, Text a, Text b) override {
        note("kakaoMeta", ok, a, b);
    }
    void onNxGameIServiceAPI_SendPaymentToKakao(bool ok) override { note("kakaoPayment", ok); }
    void onNxGameIServiceAPI_PlayerRegisterToFacebook(bool ok, bool isNew) override { note("facebook", ok, isNew); }
    void onNxGameIServiceAPI_PlayerGetMetaByFacebookId(bool ok, Text a, Text b) override {
        note("facebookMeta", ok, a, b);
    }
    // The one callback with a return value. It gives an empty JSON array whatever the text is, as
    // a literal that stays valid after the return.
    const char* onNxPatcherCheckToBeUpdatedFile(const Text& text) override {
        note("check", text);
        return "[]";
    }
    void fbUserDetailCallback(bool found, FacebookUser user) override {
        // The token enters as 1 or 0 for present or not, so an expectation need not know its
        // value.
        note("user", found, user.getFBID(), user.getName(), user.isInstalled(), user.getPhotoPath(),
             !user.getAccessToken().empty());
    }
    void onNxGameIAP_ProductInfo(const NxGameIAPItem* item) override { note("product", idOf(item)); }
    void onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result) override {
        // The result is streamed as its number: an accepted purchase of `gold` reads
        // `purchase(gold,1)`.
        note("purchase", idOf(item), result);
    }
    void onNxGameIAP_RestoreNonConsumableProductCompleted(std::vector<NxGameIAPItem*> items,
                                                          NxGameIAPPurchaseType result) override {
        // The ids are joined without a separator, so items `a` and `b` appear as `ab`, and an
        // empty list leaves the first argument blank.
        Text ids;
        for (const NxGameIAPItem* item : items)
            ids += idOf(item);
        note("restored", ids, result);
    }
    void onNxGameIAP_RestoreConsumableProductCompleted() override { note("restoredConsumables"); }

    Heard& m_heard;
};

/// Takes the player service's answers for a while. Its usual handler registers only once, so it gets its seat back.
class PlayerServiceSeat {
public:
    // Member initializers run before this body, so `m_before` already holds the earlier handler
    // when it is replaced here.
    explicit PlayerServiceSeat(Listener& listener) { m_api->setHandler(&listener); }
    // The listener has to live until this has run, or the service would be left with a dangling
    // handler.
    ~PlayerServiceSeat() { m_api->setHandler(m_before); }

private:
    // Has to stay declared above `m_before`, whose initializer calls through it.
    NxGameIServiceAPI* m_api = NxGameIServiceAPI::sharedInstance();
    NxGameIServiceAPIHandler* m_before = m_api->getHandler();
};
