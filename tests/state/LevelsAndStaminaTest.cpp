/*
 * Checks experience, levels, grades and the stamina that refills over time. The clock is
 * simulated: play() lets time pass with the tick running, while clock::advance moves only the
 * time, as if the game were closed. Points come either from the running tick or from
 * checkStaminaCharged, which catches up on missed time, and the two must not pay for the same
 * period.
 */
#include "tests/state/StateFixture.h"

#include <climits>

namespace {

using Levels = StateFixture;
using Stamina = StateFixture;

TEST_F(Levels, EachGainRaisesAtMostOneLevelAndCarriesTheRest) {
    // Leaves 3 of 10 points, so the 14 at the end can only come from levelling up.
    data.useStamina(7);
    // Levels 1, 2 and 3 need 10, 20 and 30. So 9 + 26 = 35 gives level 2 with 25 left; that
    // already covers level 3, which still waits for the next gain.
    const std::tuple<int, int, int> steps[] = {{9, 1, 9}, {26, 2, 25}, {5, 3, 10}, {20, 4, 0}, {29, 4, 29}};
    for (const auto& [gain, level, exp] : steps) {
        data.gainExp(gain);
        EXPECT_EQ(std::pair(data.getUserLevel(), data.getUserExp()), std::pair(level, exp)) << gain;
    }
    EXPECT_EQ(data.getUserStamina(), 14) << "past the table, the last row holds";
    EXPECT_THAT(sent("sendLog"), ElementsAre("level_up", "level_up", "level_up"));
    EXPECT_THAT(sent("addLogArgs"), Contains("user_level|2"));
}

TEST_F(Levels, GradesChangeAtTheirBounds) {
    // A bound belongs to the higher grade: 39 is still grade 1, 40 is grade 2.
    for (const auto& [level, grade] :
         {std::pair{9, 0}, {10, 1}, {39, 1}, {40, 2}, {70, 3}, {100, 4}, {199, 5}, {200, 6}}) {
        data.setUserLevel(level);
        EXPECT_EQ(data.getUserGrade(), grade) << level;
    }
}

TEST_F(Levels, BalancesAndCountsStopAtTheLimitInsteadOfWrapping) {
    data.setUserExp(5);
    data.gainExp(INT_MAX);
    // 5 + INT_MAX stops at INT_MAX before the 10 for level 1 are taken off.
    EXPECT_EQ(data.getUserExp(), INT_MAX - 10);
    // The first round reaches INT_MAX, the second would wrap. Food needs both, because -INT_MAX is
    // still one above INT_MIN.
    for (int i = 0; i < 2; ++i) {
        data.gainGold(INT_MAX);
        data.useFood(INT_MAX);
        data.gainInventoryItem("stone", INT_MAX);
    }
    data.saveUserData(false);
    restart();
    EXPECT_EQ(data.getUserGold(), INT_MAX);
    EXPECT_EQ(data.getUserFood(), INT_MIN);
    EXPECT_EQ(tree::getInt(data.getInventoryItems(), "stone"), INT_MAX);
}

TEST_F(Stamina, RefillsOnePointEveryFiveMinutesFromTheFirstSpending) {
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), -1);
    data.useStamina(1);
    play(120);
    // Spending again must not restart the period: 300 - 120 leaves 180 seconds.
    data.useStamina(1);
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), 180);
    play(179);
    EXPECT_EQ(data.getUserStamina(), 8);
    play(1);
    EXPECT_EQ(data.getUserStamina(), 9);
    play(300);
    EXPECT_EQ(data.getUserStamina(), 10);
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), -1);

    // Setting the value directly does not start the tick again, so two full periods add nothing.
    data.setUserStamina(5);
    play(600);
    EXPECT_EQ(data.getUserStamina(), 5) << "the tick stopped at the cap";
}

TEST_F(Stamina, CatchesUpAfterARestartAndKeepsTheRhythm) {
    data.useStamina(6);
    data.saveUserData(false);
    // 1000 seconds are three periods and 100 seconds, so 4 points become 7 and the next is due in
    // 200.
    engine::clock::advance(1000);
    restart();
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), -1) << "overdue";

    data.checkStaminaCharged();
    EXPECT_EQ(tree::getInt(saved(), "stamina"), 7);
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), 200);
    for (const auto& [seconds, stamina] : {std::pair{199, 7}, {1, 8}, {299, 8}, {1, 9}}) {
        play(seconds);
        EXPECT_EQ(data.getUserStamina(), stamina);
    }

    data.stopTimer();
    // A million seconds would pay over 3000 points; the cap keeps it at 10.
    engine::clock::advance(1e6);
    data.checkStaminaCharged();
    EXPECT_EQ(data.getUserStamina(), 10);
}

TEST_F(Stamina, ACatchUpWhileTheTickRunsPaysNoPointTwice) {
    data.useStamina(6);
    play(120);
    forgetCalls();
    // The tick is already counting this period, so the check changes and saves nothing, and 120 +
    // 180 seconds pay exactly one point.
    data.checkStaminaCharged();
    EXPECT_THAT(sent("setString"), IsEmpty());
    play(180);
    EXPECT_EQ(data.getUserStamina(), 5);
}

TEST_F(Stamina, SpendingAfterAFullRefillIsNotDelayedByAnEarlierCatchUp) {
    data.useStamina(6);
    data.checkStaminaCharged();
    data.chargeFullStamina();
    play(100);
    // The period starts at this spending, so 8 becomes 9 after exactly 300 seconds.
    data.useStamina(2);
    play(300);
    EXPECT_EQ(data.getUserStamina(), 9);
}

TEST_F(Stamina, AClockSetBackChargesNothing) {
    data.useStamina(6);
    engine::clock::set(engine::clock::now() - 1000);
    data.checkStaminaCharged();
    EXPECT_EQ(data.getUserStamina(), 4);
    // The next point is now 1300 seconds away, and the countdown shows the remainder within one
    // period: 1300 - 4 * 300 = 100.
    EXPECT_EQ(data.getRemainingTimeToChargeStamina(), 100);
}

TEST(StaminaCountdown, ShowsMinutesAndSecondsWithinOnePeriod) {
    // Fractions are cut off, not rounded, and times below 0 or from 300 on give an empty text.
    for (const auto& [seconds, text] :
         {std::pair{0.f, "00:00"}, {59.99f, "00:59"}, {61.f, "01:01"}, {299.9f, "04:59"}, {300.f, ""}, {-0.5f, ""}})
        EXPECT_EQ(DataManager::timeToString(seconds), text);
}

} // namespace
