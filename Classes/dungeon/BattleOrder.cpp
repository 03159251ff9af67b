/*
 * Computes a monster's strength at its present level and sorts the player's monsters by it. team
 * and casters share lineUp and differ only in the test a monster must pass to join. skillPower
 * serves for ranking, skillDamage for the blow itself.
 */
#include "Classes/dungeon/BattleOrder.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/Saturate.h"

#include <algorithm>
#include <cmath>

namespace battleOrder {
namespace {

int levelOf(const Monster& monster) {
    return DataManager::sharedManager()->getMonsterLevel(monster.getUid());
}

/// Not yet truncated, and in single precision: both are part of the rule.
float grownAttack(const Monster& monster) {
    // The factor is a percentage: 110 becomes 1.1. At level 1 the exponent is 0 and the attack
    // stays as it is; at level 3 an attack of 100 grows to about 121.
    const auto growth = static_cast<float>(monster.getGrowthFactor() / 100.0);
    return static_cast<float>(monster.getAttack()) * std::pow(growth, static_cast<float>(levelOf(monster)) - 1);
}

template <class Test>
Lineup lineUp(const Test& joins) {
    const DataManager& data = *DataManager::sharedManager();
    Lineup lineup;
    for (const std::string& uid : tree::texts(data.getMonsterOrder()))
        if (const Monster* monster = data.getMonsterInfo(uid); monster && joins(*monster))
            lineup.push_back(monster);

    const Monster* leader = data.getMonsterInfo(data.getLeaderID());
    // The pair compares the leader flag first, so the leader heads the line even when weaker.
    // Equals keep the player's own order because the sort is stable. A leader that failed the test
    // is not added.
    std::ranges::stable_sort(lineup, std::greater{}, [leader](const Monster* monster) {
        return std::pair{monster == leader, skillPower(*monster)};
    });
    return lineup;
}

} // namespace

int skillPower(const Monster& monster) {
    return saturate::toInt(grownAttack(monster) * static_cast<float>(monster.getSkillDamage()) / 100.0f);
}

int skillDamage(const Monster& monster) {
    // Whole-number division: 250 counts as 2, and anything below 100 as 0.
    const int multiple = monster.getSkillDamage() / 100;
    return saturate::toInt(grownAttack(monster) * static_cast<float>(multiple));
}

Lineup team() {
    return lineUp(
        [](const Monster& monster) { return DataManager::sharedManager()->didCollectMonster(monster.getUid()); });
}

Lineup casters() {
    return lineUp([](const Monster& monster) { return levelOf(monster) == monster.getMaxLevel(); });
}

const Monster* worthFeeding(const Lineup& lineup) {
    const Monster* chosen = nullptr;
    int best = 0;
    // Scans the whole lineup, since the leader stands first whatever its power.
    for (const Monster* monster : lineup)
        if (const int power = skillPower(*monster); power > best && levelOf(*monster) < monster->getMaxLevel()) {
            best = power;
            chosen = monster;
        }
    return chosen;
}

} // namespace battleOrder
