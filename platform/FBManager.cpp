/*
 * Runs the Facebook login and keeps the current user, asking the host through FBUIBridge and
 * reporting to one delegate. A successful onLogin requests the user's details; the reply returns
 * through onApi and ends in onGetUserInfo, which stores the id.
 */
#include "platform/FBManager.h"

#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "platform/FBUIBridge.h"
#include "platform/services/NxGameProperty.h"

namespace {
constexpr const char* kTag = "FBManager";
} // namespace

FBManager* FBManager::sharedManager() {
    static auto* instance = new engine::Ref(engine::make<FBManager>());
    return *instance;
}

bool FBManager::isLoggedIn() const {
    return FBUIBridge::IsLoggedIn();
}

bool FBManager::isSessionActive() const {
    // The stored id outlasts a logout, so it proves nothing until the host confirms the login.
    return !engine::UserDefaults::shared().getString(kCurrentUserIdKey).empty() && isLoggedIn();
}

void FBManager::performLogin(bool) {
    if (!isLoggedIn())
        FBUIBridge::Login();
}

void FBManager::performLogout() {
    if (isLoggedIn()) {
        // The delegate hears first, while the host is still logged in, so ok arrives as true.
        if (FBDelegate* delegate = getDelegate())
            delegate->fbLogoutCallback(isLoggedIn());
        FBUIBridge::Logout();
        NxGameProperty::sharedInstance()->setBool("fb_has_checked_friend_perm", false);
    }
    m_friendIds.clear();
}

void FBManager::fetchUserDetail() {
    if (isLoggedIn())
        FBUIBridge::Api("me", "GET", {{"fields", "id,name"}}, "me");
}

// The host gets t2, t4, t6, t5 in that order; t1, t3 and the flag go unused, so showPostDialog and
// autoPostOnWall act alike.
void FBManager::postOnWall(HostText, HostText t2, HostText, HostText t4, HostText t5, HostText t6, bool) {
    if (isLoggedIn())
        FBUIBridge::PostOnWall(t2, t4, t6, t5);
}

void FBManager::onLogin(bool ok, const std::string& message) {
    if (ok)
        fetchUserDetail();
    else
        engine::log::debug(kTag, "onLogin : failed(%s)", message.c_str());
    m_delegate.notify(&FBDelegate::fbLoginCallback, ok, message);
}

void FBManager::onShared(bool ok, const std::string&) {
    m_delegate.notify(&FBDelegate::fbPostWallCompleted, ok);
}

void FBManager::onPostWall(bool ok, const std::string& message) {
    if (getDelegate())
        engine::log::debug(kTag, "FBManager>> onPostWall");
    onShared(ok, message);
}

void FBManager::onGetUserInfo(const FBUserRaw& user) {
    m_currentUserId = user.id.value_or("");
    m_currentUser = user;
    auto& defaults = engine::UserDefaults::shared();
    // Written only when the id differs, so repeated logins of one player leave the defaults alone.
    if (defaults.getString(kCurrentUserIdKey) != m_currentUserId)
        defaults.setString(kCurrentUserIdKey, m_currentUserId);
    m_delegate.notify(&FBDelegate::fbUserDetailCallback, true, m_currentUser);
}
