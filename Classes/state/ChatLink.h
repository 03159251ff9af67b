#pragma once

#include "Classes/state/UserInfo.h"

/// What the rules need of the chat. The chat fills it in with `DataManager::setChatLink`; until then nothing is
/// announced and the stored chat user stays as it is.
class ChatLink {
public:
    virtual ~ChatLink() = default;

    /// Copied into the player record at every save.
    virtual const UserInfo& localUser() = 0;
    virtual void announceGainMonster(const std::string& uid) = 0;
    virtual void announceMaxLevelMonster(const std::string& uid) = 0;
    virtual void announceClearDungeon(const std::string& dungeonName) = 0;
};
