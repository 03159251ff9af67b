#pragma once

#include "platform/FBDelegate.h"

/// The Facebook login and the current user. The login state lives in the host.
class FBManager : public engine::Object {
public:
    /// The user default that holds the id of the last user whose details arrived. A logout leaves it.
    static constexpr const char* kCurrentUserIdKey = "FB_CURRENT_USER_ID";

    static FBManager* sharedManager();
    void setDelegate(FBDelegate* delegate) { m_delegate = delegate; }
    FBDelegate* getDelegate() const { return m_delegate.get(); }
    void setParentNode(engine::Object* layer) { m_parentNode = layer; }

    bool isLoggedIn() const;
    /// Logged in, and some user's details have arrived before.
    bool isSessionActive() const;
    bool playerRegisterFinished() const { return isSessionActive(); }
    void performLogin(bool unused = false);
    void performLogout();
    void fetchUserDetail();
    std::string getCurrUserID() const { return m_currentUserId; }
    void playerRegisterFail() { m_delegate.notify(&FBDelegate::fbPlayerRegisterFail); }

    void postOnWall(HostText t1, HostText t2, HostText t3, HostText t4, HostText t5, HostText t6, bool automatic);
    void showPostDialog(HostText t1, HostText t2, HostText t3, HostText t4, HostText t5, HostText t6) {
        postOnWall(t1, t2, t3, t4, t5, t6, false);
    }
    void autoPostOnWall(HostText t1, HostText t2, HostText t3, HostText t4, HostText t5, HostText t6) {
        postOnWall(t1, t2, t3, t4, t5, t6, true);
    }

    // The game has no photos, gifts or friend requests on this platform.
    std::string getFriendPhotoPath(const std::string& /*id*/) const { return {}; }
    engine::Object* getUserPhoto() const { return nullptr; }
    void postPhoto(const std::string& /*path*/) {}
    void sendGiftTo(const std::string& /*id*/) {}
    void askHelpTo(const std::string& /*id*/) {}
    void sendKeyTo(const std::string& /*id*/) {}
    void sendInviteTo(const std::string& /*id*/) {}

    // The host's answers.
    void onLogin(bool ok, const std::string& message);
    void onApi(const std::string& name, const std::string& json);
    void onShared(bool ok, const std::string& message);
    void onPostWall(bool ok, const std::string& message);
    void onAppReqResult(bool /*ok*/, const std::string& /*message*/) {}
    void onGetUserInfo(const FBUserRaw& user);

    /// Reports the one user of a reply about the player.
    void GetUserInfo(const std::string& json, bool isMe);
    /// Nothing for a row without an id.
    static std::optional<FBUserRaw> GetUserByOneRow(const std::string& row);
    /// Appends the member `key` of a JSON object: a string's text, each element of an array as JSON, any other
    /// value as JSON. False when the text is no object or lacks the member.
    static bool ParseKey(const std::string& key, const std::string& json, std::vector<std::string>& items);

private:
    std::string m_currentUserId;
    FacebookUser m_currentUser;
    HandlerSlot<FBDelegate> m_delegate;
    std::vector<std::string> m_friendIds;
    engine::Object* m_parentNode = nullptr;
};
