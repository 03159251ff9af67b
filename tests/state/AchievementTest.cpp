/*
 * Drives achievement progress and invitation rewards through the fixture's data object and checks
 * both the player's record and the calls that reach the host. Counters feed the achievements, a
 * claim moves one to the end of the sorted list, and an invitation pays only while its stored flag
 * is pending. Actions must come before the expectations, because sent() and messages() accumulate
 * over a test.
 */
#include "engine/core/UserDefaults.h"
#include "tests/state/StateFixture.h"

namespace {

using Achievements = StateFixture;

TEST_F(Achievements, BecomeClaimableAtTheirTargetAndSortLastOnceClaimed) {
    // The second m1 adds no new kind, so one egg, one kind and dungeon 1 leave everything short of
    // its target.
    data.increseBreakEggCountForAchievement();
    data.gainMonster("m1");
    data.gainMonster("m1");
    data.setSelectedDungeon(1);
    data.dungeonClearedForAchievement();
    EXPECT_EQ(data.getRewardableAchievementCount(), 0);

    data.increseBreakEggCountForAchievement();
    data.increseBreakRareEggCountForAchievement();
    data.gainMonster("m2");
    data.setSelectedDungeon(3);
    data.dungeonClearedForAchievement();
    EXPECT_EQ(data.getRewardableAchievementCount(), 4);

    // The repeated "kinds" must not be stored again: four claimable drop to two, and two entries
    // are recorded.
    for (const char* id : {"kinds", "eggs", "kinds"})
        data.receivedAchievementReward(id);
    EXPECT_EQ(data.getRewardableAchievementCount(), 2);
    EXPECT_THAT(data.getSortedAchievementList(), ElementsAre("rare", "delve", "odd", "rowless", "eggs", "kinds"));
    EXPECT_EQ(data.getUserAchievementPoint(), 5);
    EXPECT_EQ(data.getTotalAchievementPoint(), 31);
    EXPECT_EQ(tree::count(tree::getArray(data.getUserData(), "rewarded_achievement")), 2);
}

TEST_F(Achievements, ProgressIsReportedByTypeAndDungeonsOnlyOnceCleared) {
    data.increseBreakEggCountForAchievement();
    data.increseBreakRareEggCountForAchievement(); // has no id on the game service
    data.updateArchievementStatusToServicePlatform();
    data.setSelectedDungeon(3);
    data.dungeonClearedForAchievement();
    // The first s-eggs comes from breaking the egg, the second from the full update, which skips
    // the dungeon because none is cleared yet.
    EXPECT_THAT(sent("setAchievement"),
                ElementsAre("s-eggs|EGG|1|2", "s-eggs|EGG|1|2", "s-kinds|MONSTER|0|2", "s-delve|DUNGEON|1|3"));
}

class Invitations : public StateFixture {
protected:
    void invite() {
        engine::UserDefaults::shared().setBool("send_invitation", true);
        data.invitationConfirmed();
    }
};

TEST_F(Invitations, PayAStepThenTheBonusThenNothing) {
    // The second invitation pays its step and the bonus together: 100 + 100 + 1000 = 1200.
    for (int gold : {100, 1200, 1200}) {
        invite();
        data.invitationConfirmed(); // nothing is pending any more
        EXPECT_EQ(tree::getInt(saved(), "gold"), gold);
    }
    EXPECT_THAT(messages(), ElementsAre("Paid 100, 1 more for 1000", "Bonus 1000", "msg_invite_exceed"));
    EXPECT_THAT(sent("sendLog"), ElementsAre("invite", "invite_completed", "invite_noreward"));
    EXPECT_EQ(screen.inviteRefreshes, 3);
    EXPECT_EQ(data.getNumberOfInviteRemaining(), 0);
    EXPECT_EQ(engine::UserDefaults::shared().getInt("today_invite_sent_2025-03-05"), 3);
    // The count is kept under a key with the date, so a new day starts at 0.
    setTime(6, 0);
    EXPECT_EQ(data.getTodayNumberOfInviteSent(), 0);
}

TEST_F(Invitations, StayPendingUntilTheRecordIsLoaded) {
    // Without a record there is nothing to pay into, so the flag has to outlive the restart.
    data.setUserData(nullptr);
    invite();
    EXPECT_THAT(messages(), IsEmpty());
    restart();
    data.invitationConfirmed();
    EXPECT_EQ(data.getUserGold(), 100);
}

} // namespace
