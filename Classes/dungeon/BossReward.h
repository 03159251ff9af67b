#pragma once

#include <string>

class DungeonMonster;

namespace engine {
class Array;
}

/// What a boss's chest holds: a monster, one elemental stone, or nothing.
struct BossReward {
    /// One roll over a dungeon's "reward_probs"; a monster is then the boss's own draw.
    static BossReward draw(const engine::Array* chances, const DungeonMonster& boss);

    /// Empty unless that was won.
    std::string monsterId, stoneId;
    /// The stone's frame in the sheet "ui010".
    std::string stoneFrame;
};
