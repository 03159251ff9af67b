#pragma once

#include <string>
#include <vector>

class Monster;

/// How the player's monsters line up in a dungeon: the leader first, then by falling skill power.
namespace battleOrder {

using Lineup = std::vector<const Monster*>;

/// At the monster's present level.
int skillPower(const Monster& monster);
/// What its skill deals. Unlike the power, this counts only the whole hundreds of "skill_damage".
int skillDamage(const Monster& monster);

/// The collected monsters.
Lineup team();
/// The monsters at their maximum level.
Lineup casters();
/// The first of the most powerful among those that can still grow; null when none has any power.
const Monster* worthFeeding(const Lineup& lineup);

} // namespace battleOrder
