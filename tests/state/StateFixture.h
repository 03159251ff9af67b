#pragma once

#include "Classes/state/ChatLink.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/StateObserver.h"
#include "engine/core/Clock.h"
#include "tests/state/Json.h"
#include "tests/support/HostFixture.h"

#include <deque>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

/// A new player of the small game on the real host, at noon on Wednesday, 5 March 2025.
class StateFixture : public HostFixture {
protected:
    struct Chat : ChatLink {
        const UserInfo& localUser() override { return user; }
        void announceGainMonster(const std::string& uid) override { announced.push_back("gain " + uid); }
        void announceMaxLevelMonster(const std::string& uid) override { announced.push_back("max " + uid); }
        void announceClearDungeon(const std::string& name) override { announced.push_back("clear " + name); }

        UserInfo user;
        Texts announced;
    };

    struct Screen : StateObserver {
        void onDaggersRecharged() override { ++daggerRefreshes; }
        void onInviteCountChanged() override { ++inviteRefreshes; }

        int daggerRefreshes = 0;
        int inviteRefreshes = 0;
    };

    StateFixture();
    ~StateFixture() override;

    /// Forgets the player's state, restarts the host and loads as the title screen does; gives `loadUserData`'s
    /// result.
    bool restart();
    void logIn();
    /// The record as the host holds it on disk.
    engine::Ref<engine::Dictionary> saved() const;
    /// The arguments of each call of a host method, joined by "|".
    Texts sent(const std::string& method) const;
    /// The messages of the open host dialogs.
    Texts messages() const;

    /// The full hour of a day in March 2025.
    static void setTime(int day, int hour);
    /// Lets time pass with the game running.
    static void play(int seconds);
    static void speak(const std::string& language);
    /// Dictates the next random numbers; one more than these fails the test.
    void willRoll(std::deque<uint32_t> numbers);

    DataManager& data = *DataManager::sharedManager();
    QuestManager& quests = *QuestManager::sharedManager();
    Chat chat;
    Screen screen;

private:
    void forgetPlayer();

    TempDir m_resources;
    std::deque<uint32_t> m_rolls;
};
