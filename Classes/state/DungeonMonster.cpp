/*
 * Draws the monster won from a dungeon enemy using its "reward_monsters" list.
 */
#include "Classes/state/DungeonMonster.h"

#include "Classes/state/Rolls.h"

std::string DungeonMonster::getRewardMonster() const {
    return rolls::drawMonster(list("reward_monsters"));
}
