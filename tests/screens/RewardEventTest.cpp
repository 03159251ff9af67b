/*
 * Checks how a reward event picks its winner from weighted entries and which fanfare that winner
 * gets.
 */
#include "Classes/hub/RewardEvent.h"

#include <gtest/gtest.h>

namespace {

engine::Ref<engine::Array> weighted(std::initializer_list<int> weights) {
    auto list = tree::newArray();
    for (const int weight : weights) {
        const auto entry = tree::newDict();
        tree::setInt(entry, "prob", weight);
        tree::append(list, entry);
    }
    return list;
}

// Weights are percentages and rolls run to 1000, so each weight counts tenfold: the sums are 600,
// 850, 950 and 1000.
TEST(RewardEvent, TheRollLandsOnTheFirstEntryWhoseRunningSumReachesIt) {
    const auto list = weighted({60, 25, 10, 5});
    for (const auto& [roll, winner] :
         {std::pair{1, 0}, {600, 0}, {601, 1}, {850, 1}, {851, 2}, {951, 3}, {1000, 3}})
        EXPECT_EQ(rewardEvent::winnerFor(list, roll), winner) << roll;
    // The weights reach just 400, so roll 401 falls to the last entry despite its zero weight.
    EXPECT_EQ(rewardEvent::winnerFor(weighted({10, 10, 10, 10, 0}), 401), 4)
        << "the claim is spent, so one must win";
    // Ten times INT32_MAX does not fit in 32 bits; the sum must not wrap.
    EXPECT_EQ(rewardEvent::winnerFor(weighted({0, INT32_MAX, 0, 0}), 1000), 1);
}

TEST(RewardEvent, TheFanfareGoesByTheRankOfTheWinnersWeight) {
    const auto list = weighted({25, 5, 60, 10});
    EXPECT_EQ(rewardEvent::fanfareFor(list, 1), FX_CARD_RARE);
    EXPECT_EQ(rewardEvent::fanfareFor(list, 3), FX_CARD_BAD);
    EXPECT_EQ(rewardEvent::fanfareFor(list, 0), FX_CARD_NORMAL);

    // Both fives rank ahead of the 20, which therefore comes third and not second.
    const auto tied = weighted({5, 5, 20, 70});
    EXPECT_EQ(rewardEvent::fanfareFor(tied, 1), FX_CARD_RARE);
    EXPECT_EQ(rewardEvent::fanfareFor(tied, 2), FX_CARD_NORMAL);
}

} // namespace
