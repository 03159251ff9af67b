#include "engine/core/UserDefaults.h"
#include "tests/state/StateFixture.h"

namespace {

using Quests = StateFixture;

TEST_F(Quests, OffersFollowTheStagesChanceAndSkipWhatWasReceived) {
    willRoll({25});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "");
    willRoll({24, 1});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "crack");
    quests.startQuest("crack");
    willRoll({24, 1});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "rare");

    willRoll({});
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "sure");
    EXPECT_EQ(quests.getRandomQuestID("stage9"), "");
}

TEST_F(Quests, AtMostThreeRunButCompleteOnesDoNotCount) {
    for (const char* id : {"pick", "crack", "pick", "unknown", "rare", "far"})
        quests.startQuest(id);
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("crack", "pick", "rare"));
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "");
    quests.achieveTarget("egg1");
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "sure");
}

TEST_F(Quests, ProgressSurvivesARestartAndTheRewardIsPaidOnce) {
    for (const char* id : {"far", "pick", "crack"})
        quests.startQuest(id);
    quests.achieveTarget("clover");
    restart();
    EXPECT_EQ(quests.getItemCollectingQuestInProcess("stage1"), "pick");
    quests.achieveTarget("clover");
    EXPECT_FALSE(quests.hasItemCollectingQuest("stage1"));
    EXPECT_THAT(quests.getRewardableQuests(), ElementsAre("pick"));
    quests.achieveTarget("clover");
    EXPECT_THAT(quests.getRewardableQuests(), ElementsAre("far", "pick"));
    EXPECT_EQ(quests.getAchievedAmount("pick"), 2);

    quests.gainReward("pick");
    quests.gainReward("pick");
    EXPECT_THAT(sent("sendLog"), ElementsAre("level_up", "quest_complete"));
    restart();
    EXPECT_EQ(std::tuple(data.getUserGold(), data.getUserLevel(), data.getUserExp()), std::tuple(50, 2, 2));
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("far", "crack"));
}

TEST_F(Quests, OnlyRunningQuestsExpire) {
    for (const char* id : {"pick", "crack", "rare"})
        quests.startQuest(id);
    quests.achieveTarget("egg1");
    engine::clock::advance(599);
    EXPECT_FALSE(quests.removeExpiredQuest());
    engine::clock::advance(1);
    EXPECT_TRUE(quests.removeExpiredQuest());
    restart();
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("crack", "rare"));
}

TEST_F(Quests, ANewDayEndsAllButTheRewardsWaitingAndIsReportedOnce) {
    for (const char* id : {"pick", "crack", "rare"})
        quests.startQuest(id);
    quests.achieveTarget("egg1");
    quests.gainReward("crack");
    quests.achieveTarget("clover");
    quests.achieveTarget("clover");
    EXPECT_FALSE(data.checkQuestDailyReset());

    setTime(6, 0);
    restart();
    restart(); // the player left again before exploring
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("pick"));
    EXPECT_THAT(tree::keys(tree::getDict(parsed(engine::UserDefaults::shared().getString("quest_info")), "quest")),
                ElementsAre("pick"));
    EXPECT_FALSE(quests.removeExpiredQuest());
    EXPECT_TRUE(data.checkQuestDailyReset());
    EXPECT_FALSE(data.checkQuestDailyReset());

    quests.gainReward("pick");
    restart();
    EXPECT_EQ(data.getUserGold(), 50);
    EXPECT_THAT(quests.getRewardableQuests(), IsEmpty());
    willRoll({24, 0});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "crack") << "a quest rewarded yesterday may be offered again";
}

TEST_F(Quests, ANewDayJudgesStoredQuestsByTodaysGameData) {
    engine::UserDefaults::shared().setString("quest_info", R"({"date": "20250304", "quest": {
        "pick": {"achieved": 2, "required": 5, "complete": false},
        "rare": {"achieved": 1, "required": 1, "complete": true}}})");
    restart();
    restart();
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("pick"));
    EXPECT_THAT(quests.getRewardableQuests(), ElementsAre("pick"));
}

TEST_F(Quests, MidnightDuringPlayEndsYesterdaysButNotOneJustAccepted) {
    quests.startQuest("crack");
    quests.startQuest("rare");
    setTime(6, 0);
    quests.achieveTarget("egg1");
    EXPECT_FALSE(quests.hasProcessingQuest());

    quests.startQuest("rare");
    setTime(7, 0);
    quests.startQuest("pick");
    restart();
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("pick"));
}

// The first write of a day is also the one that stores the reward as taken; were it left out, the stored quest
// would still wait for its reward after a restart and pay it twice.
TEST_F(Quests, ARewardTakenJustAfterMidnightIsPaidOnce) {
    quests.startQuest("pick");
    quests.achieveTarget("clover");
    quests.achieveTarget("clover");
    setTime(6, 0);
    quests.gainReward("pick");
    restart();
    EXPECT_THAT(quests.getRewardableQuests(), IsEmpty());
    EXPECT_EQ(data.getUserGold(), 50);
}

TEST_F(Quests, StoredQuestsFollowChangedGameData) {
    engine::UserDefaults::shared().setString("quest_info", R"({"date": "20250305", "other": 1, "quest": {
        "pick": {"achieved": 2, "required": 5, "complete": false},
        "rare": {"achieved": 1, "required": 1, "complete": true},
        "far": {"achieved": 1, "required": 1, "complete": true, "received_reward": true},
        "withdrawn": {"complete": false}, "crack": 3}})");
    restart();
    EXPECT_EQ(compact(parsed(engine::UserDefaults::shared().getString("quest_info"))),
              R"({"date":"20250305","other":1,"quest":{"pick":{"achieved":2,"required":2,"complete":true},)"
              R"("rare":{"achieved":1,"required":3,"complete":false},)"
              R"("far":{"achieved":1,"required":1,"complete":true,"received_reward":true}}})");

    engine::UserDefaults::shared().setString("quest_info", "not JSON");
    restart();
    EXPECT_FALSE(quests.hasProcessingQuest() || data.checkQuestDailyReset());
}

TEST_F(Quests, TitlesAndOffersNameTheItemOrTheStage) {
    EXPECT_EQ(quests.getQuestTitle("pick"), "[Meadow]\nFind Clover");
    EXPECT_EQ(quests.getQuestTitle("crack"), "[Meadow]\ntitle_quest_egg");
    EXPECT_EQ(quests.getQuestTitle("rare"), "[Meadow]\ntitle_quest_rare_egg");
    EXPECT_EQ(quests.getQuestText("pick"), "Bring Clover x2");
    EXPECT_EQ(quests.getQuestText("crack"), "In Meadow, 1");
    EXPECT_EQ(quests.getQuestText("rare"), "Meadow 3 %s %n") << "placeholders that do not fit are harmless";
    EXPECT_EQ(quests.getQuestText("sure") + quests.getQuestText("") + quests.getQuestTitle(""), "");
    speak("ko");
    EXPECT_EQ(quests.getQuestText("pick"), "Clover 2개");
}

} // namespace
