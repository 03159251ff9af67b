/*
 * Checks how quests are offered, run, completed, paid, stored and dropped, using the quests of the
 * small game. A test fixes the time with setTime and the dice with willRoll, then starts quests
 * and feeds them targets. What is expected after a restart() comes from the stored "quest_info",
 * so it proves what was written and not just what was held in memory. The fixture starts on 5
 * March 2025 at noon; a test that moves to a later day makes the next load or change judge the
 * quests held from the day before.
 */
#include "engine/core/JavaVm.h"
#include "engine/core/UserDefaults.h"
#include "host/desktop/DesktopNatives.h"
#include "tests/state/StateFixture.h"

namespace {

using Quests = StateFixture;

/// The host's clock, rebound for as long as this lives so that one of its readings from now on (1 for the next)
/// drops the received quests.
class QuestsDroppedAtClockReading {
public:
    explicit QuestsDroppedAtClockReading(int reading) {
        s_readingsLeft = reading;
        // The callback and its count are static because RegisterNatives takes a plain function
        // pointer, which cannot carry an object. Registering a method again replaces the earlier
        // binding, so two instances must not be alive at once.
        const JNINativeMethod now = {const_cast<char*>("now"), const_cast<char*>("()D"),
                                     reinterpret_cast<void*>(&QuestsDroppedAtClockReading::now)};
        bind([&](JNIEnv* env, jclass desktop) { return env->RegisterNatives(desktop, &now, 1) == JNI_OK; });
    }
    ~QuestsDroppedAtClockReading() {
        bind([](JNIEnv* env, jclass) { return DesktopNatives::bind(env); });
    }

private:
    static jdouble now(JNIEnv*, jclass) {
        // With a reading of 2 the count goes from 2 to 1 and then to 0, so the second call drops
        // the quests before it returns the time. The test for a positive count keeps later
        // readings from dropping them again.
        if (s_readingsLeft > 0 && --s_readingsLeft == 0)
            QuestManager::sharedManager()->dropReceivedQuests();
        return engine::clock::now();
    }
    template <class Binding>
    static void bind(Binding binding) {
        JNIEnv* env = engine::JavaVm::environment("test");
        jclass desktop = env->FindClass("zz/velbrook/host/Desktop");
        EXPECT_TRUE(binding(env, desktop));
        // A local reference otherwise lives until control returns to Java, so each binding gives
        // its own back.
        env->DeleteLocalRef(desktop);
    }

    static inline int s_readingsLeft = 0;
};

TEST_F(Quests, OffersFollowTheStagesChanceAndSkipWhatWasReceived) {
    // The quest chance of stage1 is 25 and a roll must be below it: 25 offers nothing, 24 goes on
    // to a second roll that picks among the quests left. Index 1 of pick, crack, rare is "crack";
    // once that is started, index 1 of pick, rare is "rare".
    willRoll({25});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "");
    willRoll({24, 1});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "crack");
    quests.startQuest("crack");
    willRoll({24, 1});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "rare");

    // "sure" has always_appear set, so it is offered without a roll; the empty list makes any roll
    // a failure.
    willRoll({});
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "sure");
    EXPECT_EQ(quests.getRandomQuestID("stage9"), "");
}

TEST_F(Quests, AtMostThreeRunButCompleteOnesDoNotCount) {
    // The second "pick" and the id that no stage knows take no slot, so "rare" still fits as the
    // third quest and "far", the fourth, is turned away.
    for (const char* id : {"pick", "crack", "pick", "unknown", "rare", "far"})
        quests.startQuest(id);
    EXPECT_THAT(quests.getProcessingQuests(), ElementsAre("crack", "pick", "rare"));
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "");
    // "crack" needs one egg1, so this completes it. It keeps waiting for its reward but frees its
    // slot, and stage2 can offer again.
    quests.achieveTarget("egg1");
    EXPECT_EQ(quests.getRandomQuestID("stage2"), "sure");
}

TEST_F(Quests, ProgressSurvivesARestartAndTheRewardIsPaidOnce) {
    for (const char* id : {"far", "pick", "crack"})
        quests.startQuest(id);
    // One clover counts for both "far" (needs 3) and "pick" (needs 2). The second one, after the
    // restart, completes "pick", and the third completes "far" while "pick" stays at 2.
    quests.achieveTarget("clover");
    restart();
    EXPECT_EQ(quests.getItemCollectingQuestInProcess("stage1"), "pick");
    quests.achieveTarget("clover");
    EXPECT_FALSE(quests.hasItemCollectingQuest("stage1"));
    EXPECT_THAT(quests.getRewardableQuests(), ElementsAre("pick"));
    quests.achieveTarget("clover");
    EXPECT_THAT(quests.getRewardableQuests(), ElementsAre("far", "pick"));
    EXPECT_EQ(quests.getAchievedAmount("pick"), 2);

    // The second call must change nothing. The reward is 50 gold and 12 experience; level 1 takes
    // 10 of that, which leaves level 2 with 2.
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
    // "pick" and "crack" time out after 600 seconds, "rare" after 900. At 600 only "pick" goes,
    // since "crack" is already complete and a complete quest does not expire.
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
    // The second load sees what the first one stored. It must neither lose "pick", which still
    // waits for its reward, nor forget that the reset has yet to be reported.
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
    // "pick" was rewarded today and stays excluded, so index 0 falls on "crack" instead of "pick".
    willRoll({24, 0});
    EXPECT_EQ(quests.getRandomQuestID("stage1"), "crack") << "a quest rewarded yesterday may be offered again";
}

TEST_F(Quests, ANewDayJudgesStoredQuestsByTodaysGameData) {
    // The stored date is the day before the fixture's. "pick" has 2 of the 2 that the game data
    // now asks for and is kept as complete, whatever its stored flag says; "rare" has 1 of 3, so
    // it counts as still running and ends with its day.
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
    // The day check comes before the egg is counted. In the other order "crack" would be complete
    // by then and would be kept for its reward.
    quests.achieveTarget("egg1");
    EXPECT_FALSE(quests.hasProcessingQuest());

    quests.startQuest("rare");
    // Accepting "pick" is the first change of the 7th: it ends the "rare" of the 6th but must
    // spare the quest being accepted.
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

// Should the quests held be replaced during a write, as a day check that dropped them would, the write neither
// stores them once freed nor stores them over the new ones: it stores them as the day check leaves them. Of the
// write's readings of the host's clock, the first is the day check's and the second its own.
TEST_F(Quests, AWriteStoresTheQuestsAsTheDayCheckLeavesThemWhateverReplacesThem) {
    int day = 5;
    // Dropped at the first reading, the quests are gone before the day check judges them, so
    // nothing is stored. Dropped at the second, the check has already ended "crack" and kept the
    // complete "pick", and that result is stored.
    for (const auto& [reading, kept] : {std::pair{1, Texts{}}, {2, Texts{"pick"}}}) {
        quests.startQuest("pick");
        quests.achieveTarget("clover");
        quests.achieveTarget("clover");
        quests.startQuest("crack");
        // Each pass needs a day of its own, the 6th and then the 7th, or the day check would find
        // nothing to end.
        setTime(++day, 0);
        {
            // The inner block ends the rebinding before the results are read, so the checks below
            // run on the usual clock.
            const QuestsDroppedAtClockReading dropped(reading);
            data.updateQuestState(quests.getReceivedQuests());
        }
        const auto stored = parsed(engine::UserDefaults::shared().getString("quest_info"));
        EXPECT_THAT(tree::keys(tree::getDict(stored, "quest")), testing::ElementsAreArray(kept)) << reading;
        // "pick" would still be held if the drop had not happened, so this guards against a pass
        // that tests nothing.
        EXPECT_FALSE(quests.hasProcessingQuest()) << reading << ": the clock was not rebound";
    }
}

TEST_F(Quests, StoredQuestsFollowChangedGameData) {
    // The date is today's, so no quest ends with its day. Required amounts and completion are
    // worked out again from the game data, but "far", already rewarded, keeps its old 1 of 1. A
    // quest without game data and an entry that is no dictionary are left out, while the unrelated
    // key "other" survives.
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

    // Unreadable text counts as no quests at all, and not as a new day.
    engine::UserDefaults::shared().setString("quest_info", "not JSON");
    restart();
    EXPECT_FALSE(quests.hasProcessingQuest() || data.checkQuestDailyReset());
}

TEST_F(Quests, TitlesAndOffersNameTheItemOrTheStage) {
    EXPECT_EQ(quests.getQuestTitle("pick"), "[Meadow]\nFind Clover");
    // The small game has no text for this title's key, so the key itself appears.
    EXPECT_EQ(quests.getQuestTitle("crack"), "[Meadow]\ntitle_quest_egg");
    EXPECT_EQ(quests.getQuestTitle("rare"), "[Meadow]\ntitle_quest_rare_egg");
    EXPECT_EQ(quests.getQuestText("pick"), "Bring Clover x2");
    EXPECT_EQ(quests.getQuestText("crack"), "In Meadow, 1");
    // Values fill the placeholders by position and not by type: "%d %s %s %n" takes the stage name
    // and then the amount, and the rest stays as written.
    EXPECT_EQ(quests.getQuestText("rare"), "Meadow 3 %s %n") << "placeholders that do not fit are harmless";
    EXPECT_EQ(quests.getQuestText("sure") + quests.getQuestText("") + quests.getQuestTitle(""), "");
    speak("ko");
    EXPECT_EQ(quests.getQuestText("pick"), "Clover 2개");
}

} // namespace
