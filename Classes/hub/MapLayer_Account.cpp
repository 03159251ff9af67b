// Linking the account: Facebook login, user details, registration with the player service, merge. Each step starts
// from the answer to the one before, under the hub's spinner.
#include "Classes/hub/MapLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "platform/Config.h"
#include "platform/FBManager.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"
#include "platform/services/NxGameIServiceAPI.h"

namespace {

constexpr const char* kLogTag = "MapLayer";
/// False from a login until the game service has been told of the merged record's achievements.
constexpr const char* kAchievementsReportedKey = "update_achievement_for_service_platform";
// 178 of 255 is about 70 percent, so the button looks dimmed once the account is linked.
constexpr uint8_t kLinkedOpacity = 178;
constexpr int kLinkRewardGold = 3000;

/// The stored user id outlives a logout, so without this every return to the hub would ask for a login again.
bool loginRefusedThisRun = false;

} // namespace

void MapLayer::showAccountLinked(bool linked) {
    if (m_btnFacebook)
        m_btnFacebook->setOpacity(linked ? kLinkedOpacity : 255);
}

// Takes up the link again on entering the hub. Without a stored user id nothing happens, and an
// account already linked just dims the button. An active session goes straight to the user
// details; otherwise a login is tried, unless one has failed in this run. Only the paths that sent
// a request reach the spinner.
void MapLayer::resumeAccountLink() {
    if (engine::UserDefaults::shared().getString(FBManager::kCurrentUserIdKey).empty())
        return;
    if (DataManager::sharedManager()->facebookLinked)
        return showAccountLinked(true);

    FBManager* facebook = FBManager::sharedManager();
    if (facebook->isSessionActive()) {
        facebook->fetchUserDetail();
        showAccountLinked(true);
    } else if (loginRefusedThisRun) {
        return;
    } else {
        facebook->performLogin(false);
    }
    showSpinner();
}

void MapLayer::onFacebook() {
    if (!isFree())
        return;
    engine::log::debug(kLogTag, "onFacebook");
    FBManager* facebook = FBManager::sharedManager();
    // A tap logs in, offers the logout, or, when logged in but not yet linked, continues with the
    // user details.
    if (!facebook->isLoggedIn()) {
        facebook->performLogin(false);
        showSpinner();
    } else if (DataManager::sharedManager()->facebookLinked) {
        ask(kLogoutBox, localized("msg_alert_facebook_logout"));
    } else {
        facebook->fetchUserDetail();
    }
}

void MapLayer::fbLoginCallback(bool ok, const std::string& message) {
    // A later success clears the refusal again, so it holds only until the next login that works.
    loginRefusedThisRun = !ok;
    if (ok) {
        showAccountLinked(true);
        // Makes getMetaDataFinished report the achievements once more at the end of this login.
        // The spinner stays up on success, since further answers are still to come.
        engine::UserDefaults::shared().setBool(kAchievementsReportedKey, false);
    } else {
        hideSpinner();
        PlatformHelper::sharedHelper()->showMessegeBox("Message", message);
    }
}

void MapLayer::fbUserDetailCallback(bool ok, FacebookUser user) {
    // Registration needs both the id and the token. Without either the chain ends here, and hiding
    // the spinner makes the hub idle again.
    if (!ok || user.getFBID().empty() || user.getAccessToken().empty())
        return hideSpinner();
    PlayerAPIManager::sharedManager()->registerToRealmWithFB(PlayerAPIManager::kRealm, user.getFBID(),
                                                             user.getAccessToken(), config::kFacebookAppId);
}

void MapLayer::facebookConnected() {
    engine::log::debug(kLogTag, "facebookConnected");
    // mergeServerDataCompleted reads this flag before it pays the reward, so it has to be set by
    // then.
    DataManager::sharedManager()->facebookLinked = true;
}

void MapLayer::mergeServerDataCompleted() {
    engine::log::debug(kLogTag, "mergeServerDataCompleted");
    DataManager* data = DataManager::sharedManager();
    // Pays the 3000 gold once per record. The gold and the mark that it was paid are both set
    // before the one save, so they are stored together.
    if (data->facebookLinked && !data->didReceivedFacebookReward()) {
        PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), localized("msg_reward_facebook"));
        data->gainGold(kLinkRewardGold);
        data->facebookRewardCompleted();
        data->saveUserData(true);
    }

    // The merged record may differ from what the hub has drawn, so everything derived from it is
    // refreshed, including the stored dungeon list.
    updateStatusBar();
    if (m_statusBar)
        m_statusBar->updateLeader();
    showAccountLinked(true);
    if (m_map)
        m_map->reload();
    m_dungeons = data->getAvailableDungeonList();
    checkCompletedAchievement();
}

void MapLayer::getMetaDataFinished(bool ok) {
    engine::log::debug(kLogTag, "getMetaDataFinished");
    // Runs on failure too, or the hub would stay busy. The achievements key is then left as it
    // was, so a later answer can still trigger the report.
    hideSpinner();
    if (ok && !engine::UserDefaults::shared().getBool(kAchievementsReportedKey)) {
        engine::UserDefaults::shared().setBool(kAchievementsReportedKey, true);
        DataManager::sharedManager()->updateArchievementStatusToServicePlatform();
    }
}

void MapLayer::fbLogoutCallback(bool ok) {
    if (!ok)
        return hideSpinner();
    showAccountLinked(false);
    // The flag lives in the shared DataManager and outlasts this screen. Left set, it would make
    // resumeAccountLink treat the account as linked on the next visit.
    DataManager::sharedManager()->facebookLinked = false;
    NxGameIServiceAPI::playerLogout();
    screens::go(screens::introScene);
}
