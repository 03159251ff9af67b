// Every operation reaches its Java method with its arguments in order.
#include "platform/AdBridge.h"
#include "platform/AdmobManager.h"
#include "platform/Config.h"
#include "platform/FBUIBridge.h"
#include "platform/GameActivity.h"
#include "platform/services/NxGameAppLaunch.h"
#include "platform/services/NxGameAudioPlayer.h"
#include "platform/services/NxGameBoard.h"
#include "platform/services/NxGameContentProxy.h"
#include "platform/services/NxGameCoupon.h"
#include "platform/services/NxGameIAP.h"
#include "platform/services/NxGameIServiceAPI.h"
#include "platform/services/NxGameImagePicker.h"
#include "platform/services/NxGameKakaoLink.h"
#include "platform/services/NxGameLocalPush.h"
#include "platform/services/NxGameMediaPlayer.h"
#include "platform/services/NxGameMsgBox.h"
#include "platform/services/NxGamePatcher.h"
#include "platform/services/NxGameProperty.h"
#include "platform/services/NxGamePush.h"
#include "platform/services/NxGameUtils.h"
#include "platform/services/NxGameWebLog.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

namespace {

// Each test names the Java class it expects, runs operations through EXPECT_SENT and compares the
// recorded calls as text. javaClass has to be set before the first operation of a group, because
// takeCalls checks each recorded call against it.
class BridgeTest : public HostFixture {
protected:
    /// The calls made since the last look, as `method[a,1]`, without the quotes. All must have gone to `javaClass`.
    std::string takeCalls() {
        // Calls are joined by one space in the order they were made, such as `addLogArgs[a,1]
        // sendLog[e]`. No calls give an empty string, so an expected "" states that nothing
        // reached Java.
        std::string seen;
        // A wrong class is reported without stopping the loop, so the text is still built and the
        // caller's comparison shows the calls as well.
        for (const HostCall& call : calls()) {
            EXPECT_EQ(call.className, javaClass);
            seen += (seen.empty() ? "" : " ") + call.method + call.args;
        }
        // Without this the next look would repeat these calls, and each expected text would have
        // to contain all earlier ones.
        forgetCalls();
        // Dropping the quotes keeps the expectations short, but a string "3" and a number 3 then
        // read alike. An empty string leaves nothing between its commas, while a null still shows
        // as `null`.
        std::erase(seen, '"');
        return seen;
    }

    // The class name without its package, as the fixture records it. A test that covers several
    // classes assigns it again before each group.
    std::string javaClass;
};

// The comma operator finishes the operation before takeCalls runs, and it accepts operations that
// return nothing. The operation's own result is dropped, so a test that cares about the result has
// to compare it separately.
#define EXPECT_SENT(operation, expected) EXPECT_EQ((operation, takeCalls()), expected)

TEST_F(BridgeTest, PropertyStore) {
    javaClass = "NxGameProperty";
    auto* store = NxGameProperty::sharedInstance();
    EXPECT_SENT(store->setBool("k", true), "setBool[k,true]");
    EXPECT_SENT(store->setString("k", "v"), "setString[k,v]");
    EXPECT_SENT(store->setInt("k", -3), "setInt[k,-3]");
    EXPECT_SENT(store->setDouble("k", 1.5), "setDouble[k,1.5]");
    EXPECT_SENT(store->getBool("k", true), "getBool[k,true]");
    EXPECT_SENT(store->getString("k", "d"), "getString[k,d]");
    EXPECT_SENT(store->getInt("k", 4), "getInt[k,4]");
    EXPECT_SENT(store->getDouble("k", 0.5), "getDouble[k,0.5]");
    // Setting the key makes no Java call. The next line shows it at work: "key" is put in front of
    // "text", which gives "keytext".
    EXPECT_SENT(store->setPrivateKey("key"), "");
    EXPECT_EQ(store->applyPrivateKey("text"), "keytext");
}

TEST_F(BridgeTest, MessageBox) {
    javaClass = "NxGameMsgBox";
    auto* box = NxGameMsgBox::sharedInstance();
    // The sequence number is a static counter that other message boxes in the same process may
    // already have raised. Expectations are therefore relative to its value here: the first box
    // sends last + 1, the second last + 2.
    const int last = NxGameMsgBox::g_iCurrentSeqId;
    // The button list ends at the first null, so "a" and "b" are sent and "c" is not. C strings
    // and std::string can be mixed in one list. The reset has to come first, ahead of the new
    // buttons, and the box is shown after the last of them.
    EXPECT_SENT(box->show(nullptr, 77, "t", "m", "a", std::string("b"), nullptr, "c"),
                "reset[] addBtn[a] addBtn[b] showMsgBox[t,m," + std::to_string(last + 1) + ",77]");
    // An input box also starts with a reset, but it adds no buttons of its own.
    EXPECT_SENT(box->showInputBox(nullptr, 78, "t", "m"),
                "reset[] showMsgInputBox[t,m," + std::to_string(last + 2) + ",78]");
}

TEST_F(BridgeTest, UtilitiesAnalyticsAndNotifications) {
    // These sixteen operations pass their arguments straight through under the same name, so a
    // renamed Java method shows up here as a changed text.
    javaClass = "NxGameUtils";
    auto* utils = NxGameUtils::sharedInstance();
    EXPECT_SENT(utils->getTimeZoneOffsetInSec(), "getTimeZoneOffsetInSec[]");
    EXPECT_SENT(utils->getLocalTimeWithDelta(9), "getLocalTimeWithDelta[9]");
    EXPECT_SENT(utils->getTimeWithDelta("a", 9), "getTimeWithDelta[a,9]");
    EXPECT_SENT(utils->convertTimeFrom1970Time(2.5), "convertTimeFrom1970Time[2.5]");
    EXPECT_SENT(utils->getElapsedTimeInSec("a", "b"), "getElapsedTimeInSec[a,b]");
    EXPECT_SENT(utils->timeFrom1970(), "timeFrom1970[]");
    EXPECT_SENT(utils->getNetworkState(), "getNetworkState[]");
    EXPECT_SENT(utils->terminateApp(), "terminateApp[]");
    EXPECT_SENT(utils->getAppVersion(), "getAppVersion[]");
    EXPECT_SENT(utils->sendCSEmail("a", "b", "c", true), "sendCSEmail[a,b,c,true]");
    EXPECT_SENT(utils->getDevice(), "getDevice[]");
    EXPECT_SENT(utils->getOSVersion(), "getOSVersion[]");
    EXPECT_SENT(utils->getUniqueDeviceId(), "getUniqueDeviceId[]");
    EXPECT_SENT(utils->openWebPage("a"), "openWebPage[a]");
    EXPECT_SENT(utils->getIsTVMode(), "getIsTVMode[]");
    EXPECT_SENT(utils->getCountryCode(), "getCountryCode[]");

    javaClass = "NxGameWebLog";
    auto* log = NxGameWebLog::sharedInstance();
    // An event without arguments needs a single call, and the Java method is named sendLog rather
    // than log.
    EXPECT_SENT(log->log("invite"), "sendLog[invite]");
    // Each name and value pair travels in its own call, and the event is sent last so that the
    // pairs are in place by then.
    EXPECT_SENT(log->log("e", "a", "1", "b", "2"), "addLogArgs[a,1] addLogArgs[b,2] sendLog[e]");
    // A null value ends the list and takes its name with it: a,1 is sent, while b is dropped
    // instead of arriving without a value.
    EXPECT_SENT(log->log("e", "a", "1", "b", nullptr), "addLogArgs[a,1] sendLog[e]");

    javaClass = "NxGameLocalPush";
    auto* push = NxGameLocalPush::sharedInstance();
    // Of the four trailing fields the last one alone is passed on. x1, x2 and x3 do not appear in
    // the call, so Java receives five arguments from an eight-field record.
    EXPECT_SENT(push->addLocalPush({"id", "time", "text", 1, "x1", "x2", "x3", "x4"}),
                "addLocalPush[id,time,text,1,x4]");
    EXPECT_SENT(push->removeLocalPush("id"), "removeLocalPush[id]");
    EXPECT_SENT(push->removeAllLocalPushes(), "removeAllLocalPushes[]");
}

TEST_F(BridgeTest, Patcher) {
    javaClass = "NxGamePatcher";
    auto* patcher = NxGamePatcher::sharedInstance();
    EXPECT_SENT(patcher->initPatcher("cms", "app"), "initPatcher[cms,app]");
    EXPECT_SENT(patcher->isPatchFileExist("a"), "isPatchFileExist[a]");
    EXPECT_SENT(patcher->getPatchFilePath("a"), "getPatchFilePath[a]");
    EXPECT_SENT(patcher->getListConfig(), "getListConfig[]");
    EXPECT_SENT(patcher->showEvents(), "showEvents[]");
    EXPECT_SENT(patcher->getTextDataFromUrl("a"), "getTextDataFromUrl[a]");
    EXPECT_SENT(patcher->setStartWithoutVersionInfo(true), "setStartWithoutVersionInfo[true]");
    // This compares the result and not the call. The expected text is the well-known MD5 digest of
    // "abc", written as 32 lower-case hexadecimal digits.
    EXPECT_EQ(patcher->calcMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(BridgeTest, PagesAndOtherApplications) {
    javaClass = "NxGameCoupon";
    auto* coupon = NxGameCoupon::sharedInstance();
    // A null first argument arrives in Java as null, and a null right after it ends the variable
    // list at once, which leaves an empty array.
    EXPECT_SENT(coupon->showRegisterPage(nullptr, nullptr), "showRegisterPage[null,[]]");
    // The further texts become one Java array in the given order. The caller passes no closing
    // null here, nor in the call with a time zone below.
    EXPECT_SENT(coupon->showRegisterPage(nullptr, "user_level", "3"), "showRegisterPage[null,[user_level,3]]");
    EXPECT_SENT(coupon->showRegisterPageWithTimeZone("u", "z", "a"), "showRegisterPageWithTimeZone[u,z,[a]]");
    EXPECT_SENT(coupon->close(), "hideRegisterPage[]");

    javaClass = "NxGameBoard";
    auto* board = NxGameBoard::sharedInstance();
    EXPECT_SENT(board->showBoardPage("a", "b", "c", "d", true, "e", "f", "g"), "showBoardPage[a,b,c,d,true,e,f,g]");
    // Unlike the coupon page, the board turns null texts into empty ones. The commas still count
    // eight arguments, so the flag keeps its fifth place.
    EXPECT_SENT(board->showBoardPage("a", "b", "c", nullptr, false, nullptr, nullptr, nullptr),
                "showBoardPage[a,b,c,,false,,,]");
    EXPECT_SENT(board->close(), "hideBoardPage[]");

    javaClass = "NxGameAppLaunch";
    auto* launch = NxGameAppLaunch::sharedInstance();
    // The record has distinct texts so that a swapped field would show. Looking up or running an
    // application uses the second and third fields, while installing uses the first and the last
    // three.
    const NxGameAppLaunch::AppLaunchInfo app{"store", "app", "scheme", "listing", "x1", "x2"};
    EXPECT_SENT(launch->isInstalled(app), "isInstalled[app,scheme]");
    EXPECT_SENT(launch->runApp(app), "runApp[app,scheme]");
    EXPECT_SENT(launch->installApp(app), "installApp[store,listing,x1,x2]");
    EXPECT_SENT(launch->getProperPkgName(app), "getProperPkgName[app,scheme]");

    javaClass = "NxGameKakaoLink";
    auto* kakao = NxGameKakaoLink::sharedInstance();
    const NxGameKakaoLinkMsgBox box{"e", "f", "g", "h"};
    EXPECT_SENT(kakao->clearMetaDatas(), "clearMetaDatas[]");
    EXPECT_SENT(kakao->addMetaData("a", "b", "c", "d"), "addMetaData[a,b,c,d]");
    EXPECT_SENT(kakao->openAppLink("a", "b", "c", "d"), "openAppLink[a,b,c,d]");
    EXPECT_SENT(kakao->openAppLinkWithMsgBox("a", "b", "c", "d", &box), "openAppLinkWithMsgBox[a,b,c,d,e,f,g,h]");
    // Without a box there is nothing to show, so the operation returns without a Java call instead
    // of sending eight arguments with empty texts.
    EXPECT_SENT(kakao->openAppLinkWithMsgBox("a", "b", "c", "d", nullptr), "");
    EXPECT_SENT(kakao->getAppLaunchData(), "getAppLaunchData[]");
    EXPECT_SENT(kakao->clearAppLaunchData(), "clearAppLaunchData[]");
    // The two installation queries have a different name in Java, with `getIs` in place of `is`.
    EXPECT_SENT(kakao->isInstalled(), "getIsInstalled[]");
    EXPECT_SENT(kakao->isStoryInstalled(), "getIsStoryInstalled[]");
    EXPECT_SENT(kakao->setStoryUrlInfo("a", "b", "c", "d"), "setStoryUrlInfo[a,b,c,d]");
    EXPECT_SENT(kakao->openStoryLink("a", "b"), "openStoryLink[a,b]");
}

TEST_F(BridgeTest, MediaDownloadsAndPush) {
    javaClass = "NxGameAudioPlayer";
    auto* audio = NxGameAudioPlayer::sharedInstance();
    EXPECT_SENT(audio->playAudio("a", true), "playAudio[a,true]");
    EXPECT_SENT(audio->release(), "release[]");
    EXPECT_SENT(audio->pause(), "pause[]");
    EXPECT_SENT(audio->resume(), "resume[]");
    EXPECT_SENT(audio->getTotalPlayTime(), "getTotalPlayTime[]");
    EXPECT_SENT(audio->getCurrentPlayTime(), "getCurrentPlayTime[]");
    EXPECT_SENT(audio->setVolume(0.5f), "setVolume[0.5]");

    javaClass = "NxGameMediaPlayer";
    // The movie player is created on the spot, whereas the audio player above is reached through
    // its shared instance.
    NxGameMediaPlayer movie;
    EXPECT_SENT(movie.initPlayer(true), "initPlayer[true]");
    EXPECT_SENT(movie.playMovie("a", true), "playMovie[a,true]");
    EXPECT_SENT(movie.releasePlayer(), "releasePlayer[]");

    javaClass = "NxGameContentProxy";
    auto* proxy = NxGameContentProxy::sharedInstance();
    // The last number never reaches Java. It is remembered with the URL on the native side, and
    // cancelAllDownloads uses it to choose what to cancel. The three URLs are started in
    // descending order so that the order of cancelling can be told from the order of starting.
    EXPECT_SENT(proxy->download("u3", "p", true, 3), "download[u3,p,true]");
    EXPECT_SENT(proxy->download("u2", "p", false, 1), "download[u2,p,false]");
    EXPECT_SENT(proxy->download("u1", "p", true, 3), "download[u1,p,true]");
    // A null URL is still passed to Java, but it is not remembered for cancelling: it carries the
    // number 3 and yet is absent from the cancel calls that follow.
    EXPECT_SENT(proxy->download(nullptr, "p", true, 3), "download[null,p,true]");
    // Only downloads started with the number 3 are cancelled, one call per URL and in the order of
    // the URLs, so u1 comes before u3. u2 was started with 1 and is left alone.
    EXPECT_SENT(proxy->cancelAllDownloads(3), "cancelDownload[u1] cancelDownload[u3]");
    // This stops everything with one Java call and takes no number, unlike the member function
    // above.
    EXPECT_SENT(NxGCPCancelAllDownloadsJNI(), "cancelAllDownloads[]");
    EXPECT_SENT(proxy->deleteFile("u"), "deleteFile[u]");
    EXPECT_SENT(proxy->getFilePathFromUrl("u"), "getFilePathFromUrl[u]");
    EXPECT_SENT(proxy->getContentSize("u"), "getContentSize[u]");
    // The spelling `getDonwloadedSize` is the name the Java method is called by. Changing it on
    // one side alone would break the lookup.
    EXPECT_SENT(proxy->getDownloadedSize("u"), "getDonwloadedSize[u]");
    EXPECT_SENT(proxy->setHandlerCallbackFrequency(4), "setHandlerCallbackFrequency[4]");
    // Five thousand million does not fit in 32 bits, so a size narrowed on its way to Java would
    // come out as another number.
    EXPECT_SENT(proxy->checkFreeSpace(5'000'000'000), "checkFreeSpace[5000000000]");
    // The result matters here too, so the value is checked first and the recorded call is taken in
    // a separate step.
    EXPECT_GT(proxy->getFreeSpace(), 0);
    EXPECT_EQ(takeCalls(), "getFreeSpace[]");

    javaClass = "NxGamePush";
    auto* push = NxGamePush::sharedInstance();
    EXPECT_SENT(push->setBadgeNumber(2), "setBadgeCnt[2]");
    // Clearing has no Java method of its own and is sent as a badge count of zero.
    EXPECT_SENT(push->clearBadgeNumber(), "setBadgeCnt[0]");
    EXPECT_SENT(push->registerService(), "registerPush[]");
    EXPECT_SENT(push->unregisterService(), "unregisterPush[]");

    javaClass = "NxGameImagePicker";
    EXPECT_SENT(NxGameImagePicker::sharedInstance()->pickImageToFile(nullptr, "a", 64), "pickImageToFile[a,64]");
    // Leaving out the size sends 0 to Java.
    EXPECT_SENT(NxGameImagePicker::sharedInstance()->pickImageToFile(nullptr, "a"), "pickImageToFile[a,0]");
}

TEST_F(BridgeTest, Store) {
    javaClass = "NxGameIAP";
    // A catalogue without products asks for nothing, so no call carries an empty list.
    EXPECT_SENT(NxGameIAP().requestToRefreshProductInfo(), "");
    NxGameIAP catalogue;
    // The products are added as b and then a, and the pattern below wants a before b, so the
    // request lists them by id and not in the order of adding.
    catalogue.addProductInfo({.productId = "b"});
    catalogue.addProductInfo({.productId = "a"});
    catalogue.requestToRefreshProductInfo();
    // The pattern has to match the whole text. `[^ab]*` allows brackets and other fields around
    // the ids but no further a or b, so each id appears exactly once.
    EXPECT_THAT(takeCalls(), testing::MatchesRegex(R"(requestProducts\[\[[^ab]*a[^ab]*,[^ab]*b[^ab]*)"));

    auto* store = NxGameIAP::sharedInstance();
    // A purchase names just the id. The name, price and type sent to Java come from the product
    // added here, so the product has to be in the catalogue before it is bought. The flag given to
    // purchaseItem is not among the arguments.
    store->addProductInfo({.productId = "id", .name = "name", .price = "price", .type = 1});
    EXPECT_SENT(store->purchaseItem("id", true), "purchaseItem[id,name,price,1]");
    EXPECT_SENT(store->restoreNonConsumableItems(), "restoreNonConsumableItems[]");
    EXPECT_SENT(NxIAPGetPurchaseValidationJson(), "getPurchaseValidationJson[]");
}

TEST_F(BridgeTest, PlayerServiceWithItsTokensKeptOutOfTheLog) {
    javaClass = "NxGameIServiceAPI";
    auto* api = NxGameIServiceAPI::sharedInstance();
    // The application id lives in the shared instance and outlasts this test, so the old value is
    // kept here and put back at the end.
    const std::string appId = api->getAppId();
    api->setAppId("app");
    EXPECT_SENT(api->playerRegisterToRealm("realm"), "playerRegisterToRealm[realm]");
    EXPECT_SENT(api->isLoggedIn(), "isLoggedIn[]");
    EXPECT_SENT(api->getPlayerName(), "getPlayerName[]");
    // Keys are sent with the application id in front: "k" becomes "app/k". This keeps one
    // application's entries apart from another's.
    EXPECT_SENT(api->playerGetLocalMetaByKey("k"), "playerGetLocalMetaByKey[app/k]");
    EXPECT_SENT(api->clearLocalMeta(), "clearLocalMeta[]");
    // With an empty or null key the id stands alone, without a trailing slash.
    EXPECT_SENT(api->playerGetMetaByKey(""), "playerGetMetaByKey[app]");
    EXPECT_SENT(api->playerGetMetaByKey(nullptr), "playerGetMetaByKey[app]");
    EXPECT_SENT(api->playerSetMetaByKey("k", "v"), "playerSetMetaByKey[app/k,v]");
    // Both keys get the prefix, the first as app/k and the second as app/l.
    EXPECT_SENT(api->playerSetMetaExtensionByKey("k", "a", "b", "l", "c"),
                "playerSetMetaExtensionByKey[app/k,a,b,app/l,c]");
    // A null second key falls back to the first one, so app/k appears twice.
    EXPECT_SENT(api->playerSetMetaExtensionByKey("k", "a", "b", nullptr, "c"),
                "playerSetMetaExtensionByKey[app/k,a,b,app/k,c]");
    EXPECT_SENT(api->playerClearMetaByKey("k", "a"), "playerClearMetaByKey[app/k,a]");
    EXPECT_SENT(api->counter("c", true), "counter[c,true]");
    EXPECT_SENT(api->eventList(true), "eventList[true]");
    EXPECT_SENT(api->eventApply(8), "eventApply[8]");
    // The recorded call shows null where the token was given, and the other arguments keep their
    // places. The Facebook calls below follow the same rule.
    EXPECT_SENT(api->playerRegisterToKakao("a", "b", "token", "d", "e"), "playerRegisterToKakao[a,b,null,d,e]");
    EXPECT_SENT(api->playerGetMetaByKakaoId("a", "b", "k", "token"), "playerGetMetaByKakaoId[a,b,app/k,null]");
    EXPECT_SENT(api->sendPaymentToKakao("a", "b", "c", "d", "e", "f", "g"), "sendPaymentToKakao[a,b,c,d,e,f,g]");
    EXPECT_SENT(api->playerRegisterToFacebook("a", "b", "token", "d"), "playerRegisterToFacebook[a,b,null,d]");
    EXPECT_SENT(api->playerGetMetaByFacebookId("a", "b", "k", "token"),
                "playerGetMetaByFacebookId[a,b,app/k,null]");
    EXPECT_SENT(api->playerLogout(), "playerLogout[]");
    api->setAppId(appId);
}

TEST_F(BridgeTest, Activity) {
    javaClass = "GameActivity";
    // These are free functions and not members of a shared instance. Each drops its `GA` prefix
    // and starts with a small letter in Java.
    EXPECT_SENT(GAShowInterstitialAd(), "showInterstitialAd[]");
    EXPECT_SENT(GALoadInterstitialAd(), "loadInterstitialAd[]");
    EXPECT_SENT(GASetGameCenterScore(5), "setGameCenterScore[5]");
    EXPECT_SENT(GASetAchievement("id", "type", 1, 2), "setAchievement[id,type,1,2]");
    EXPECT_SENT(GASetCollectedMonsterCount(6), "setCollectedMonsterCount[6]");
    EXPECT_SENT(GAShowGameCenter(), "showGameCenter[]");
    EXPECT_SENT(GASendInvitationWithSMS("a"), "sendInvitationWithSMS[a]");
    EXPECT_SENT(GAMigrateData(), "migrateData[]");
    EXPECT_SENT(GAGetStore(), "getStore[]");
    EXPECT_SENT(GACheckEligibleAllContents(), "checkEligibleAllContents[]");

    // The three ad units come from the configuration and are sent in a fixed order: banner,
    // interstitial, test.
    EXPECT_SENT(AdmobManager::sharedManager()->initAdmob(), std::string("initAdmob[") + config::kBannerAdUnit +
                                                                "," + config::kInterstitialAdUnit + "," +
                                                                config::kTestAdUnit + "]");
    EXPECT_SENT(AdBridge::IsAvailable("a"), "isAdAvailable[a]");
    EXPECT_SENT(AdBridge::Show("a"), "showAd[a]");
    EXPECT_SENT(AdBridge::Cache("a"), "cacheAd[a]");
    EXPECT_SENT(AdBridge::Hide("a"), "hideAd[a]");
    // A new manager is used because the outcome depends on what it was told before. False at the
    // start sends nothing, the first true sends one call, and a repeated true sends none.
    AdmobManager ads;
    EXPECT_SENT(ads.transitionViewport(false), "");
    EXPECT_SENT(ads.transitionViewport(true), "transitionViewport[]");
    EXPECT_SENT(ads.transitionViewport(true), "");

    EXPECT_SENT(FBUIBridge::Login(), "fbLogin[]");
    EXPECT_SENT(FBUIBridge::Logout(), "fbLogout[]");
    EXPECT_SENT(FBUIBridge::IsLoggedIn(), "fbIsLoggedIn[]");
    EXPECT_SENT(FBUIBridge::GetAccessToken(), "fbGetAccessToken[]");
    // The map is flattened into one array in which each name is followed by its value, so {"k":
    // "v"} arrives as [k,v].
    EXPECT_SENT(FBUIBridge::Api("path", "GET", {{"k", "v"}}, "tag"), "fbApi[path,GET,[k,v],tag]");
    EXPECT_SENT(FBUIBridge::PostOnWall("a", "b", "c", "d"), "postOnWall[a,b,c,d]");
    EXPECT_SENT(FBUIBridge::AppRequestGift({"x", "y"}, "a", "b", "c"), "appRequestGift[[x,y],a,b,c]");

    // These three answers are compared with the configuration by value, and no recorded call is
    // looked at.
    EXPECT_EQ(GAGetAppId(), config::kPatchAppId);
    EXPECT_EQ(GAGetCmsId(), config::kPatchCmsId);
    EXPECT_EQ(GAGetPackageName(), config::kPackageId);
}

} // namespace
