/*
 * Declares the callbacks through which FBManager reports logins, user details and posts. Each body
 * is empty, so a receiver overrides just what it needs. FBManager reaches the receiver through a
 * HandlerSlot, which the HostHandler base lets notice that the receiver is gone.
 */
#pragma once

#include "platform/FacebookUser.h"
#include "platform/HandlerSlot.h"

/// Receives what FBManager has to report.
class FBDelegate : public HostHandler {
public:
    virtual void fbFetchedNewPhoto(const std::string&) {}
    virtual void fbLoginCallback(bool /*ok*/, const std::string& /*message*/) {}
    virtual void fbLogoutCallback(bool /*ok*/) {}
    // The user comes by value, so a receiver may keep it after the manager's record changes.
    virtual void fbUserDetailCallback(bool /*found*/, FacebookUser /*user*/) {}
    virtual void fbGetFriendListFinished() {}
    virtual void fbFetchedNewRequest() {}
    virtual void fbFetchedScores() {}
    virtual void fbIncomingRequest(int) {}
    virtual void fbSendInviteCompleted(const std::string&) {}
    virtual void fbSendGiftCompleted(const std::string&) {}
    virtual void fbSendHelpCompleted(const std::string&) {}
    virtual void fbPostWallCompleted(bool /*ok*/) {}
    virtual void fbPostPhotoComplted(bool /*ok*/) {}
    virtual void fbPlayerRegisterFail() {}
    virtual void fbInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string&) {}
    virtual void fbInviteFriendsResult(bool /*ok*/, const std::string&) {}
};
