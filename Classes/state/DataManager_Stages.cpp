/*
 * Answers questions about stages and about the search walk from the stage table. The walk getters
 * go through walkRow, which picks the selected dungeon's row or the selected stage's row, and the
 * chances come from that row's "probs" list through chanceOf. A missing row, list or entry passes
 * down the chain as null and ends as 0 or an empty text, so the getters need no checks of their
 * own.
 */
#include "Classes/state/DataManager.h"

#include "framework/strutil.h"

namespace {

/// The first entry of this type among a row's chances of a walk.
const engine::Dictionary* chanceOf(const engine::Dictionary* row, const char* type) {
    for (const engine::Dictionary* entry : tree::dicts(tree::getArray(row, "probs")))
        if (strutil::equalsIgnoreCase(tree::getText(entry, "type"), type))
            return entry;
    // The tree getters read null as the neutral value, so a row without this type has a chance of
    // 0.
    return nullptr;
}

} // namespace

engine::Dictionary* DataManager::getStageData(const std::string& key) const {
    return rowOf(m_stageTable, key);
}

engine::Dictionary* DataManager::getStageDataForCurrentStage() const {
    return getStageData(stageKey(m_selectedStage));
}

int DataManager::getNumberOfTotalStage() const {
    return tree::count(orderOf(m_stageTable));
}

// Looks only at whether the key is in the table's order; the hour of the day plays no part here.
bool DataManager::isStageOpen(const std::string& key) const {
    return tree::containsText(orderOf(m_stageTable), key);
}

std::string DataManager::getStageName(const std::string& key) const {
    return tree::getLocalized(getStageData(key), "name");
}

engine::Array* DataManager::getMonsterOrder(const std::string& key) const {
    return tree::getArray(getStageData(key), "monsters");
}

// The dungeon flag wins: while it is set, the selected stage has no effect on costs and rewards.
engine::Dictionary* DataManager::walkRow() const {
    return m_isDungeonSelected ? getDungeonDataForCurrentDungeon() : getStageDataForCurrentStage();
}

int DataManager::getStaminaForSearch() const {
    return tree::getInt(walkRow(), "spend_stamina");
}

int DataManager::getAmountOfGoldFromSearch() const {
    return tree::getInt(walkRow(), "reward_gold");
}

int DataManager::getAmountOfExpFromSearch() const {
    return tree::getInt(walkRow(), "reward_exp");
}

int DataManager::getAmountOfFoodFromSearch() const {
    return tree::getInt(walkRow(), "reward_food");
}

// In a dungeon the same figure comes from the "enemy" entry, since the walk there meets enemies in
// place of eggs.
int DataManager::getProbabilityOfFindingEgg() const {
    return tree::getInt(chanceOf(walkRow(), m_isDungeonSelected ? "enemy" : "egg"), "prob");
}

int DataManager::getProbabilityOfFindingFood() const {
    return tree::getInt(chanceOf(walkRow(), "food"), "prob");
}

// Reads the stage's row even while a dungeon is selected, as do the two egg id getters below.
int DataManager::getProbabilityOfFindingRareEgg() const {
    return tree::getInt(chanceOf(getStageDataForCurrentStage(), "egg"), "rare_prob");
}

std::string DataManager::getEggIDForCurrentStage() const {
    return tree::getText(chanceOf(getStageDataForCurrentStage(), "egg"), "egg_id");
}

std::string DataManager::getRareEggIDForCurrentStage() const {
    return tree::getText(chanceOf(getStageDataForCurrentStage(), "egg"), "rare_egg_id");
}

int DataManager::getQuestDiscoveryProb(const std::string& key) const {
    return tree::getInt(chanceOf(getStageData(key), "quest"), "prob");
}
