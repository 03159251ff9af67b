/*
 * Rates the achievements of the game data against counts and lists in the player record. A row's
 * type picks the count, `getAchievementProgress` reads it and `isAchievementReached` compares it
 * with the row's target. Changes go to the loaded record in memory and wait there for the caller
 * to save. The functions that raise a count or note a cleared dungeon then report the achievements
 * of that type to the platform.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "platform/PlatformHelper.h"

#include <algorithm>

using namespace playerRecord;

namespace {

constexpr const char* kEggType = "EGG";
constexpr const char* kRareEggType = "RARE_EGG";
constexpr const char* kMonsterType = "MONSTER";
constexpr const char* kDungeonType = "DUNGEON";

std::string typeOf(const engine::Dictionary* row) {
    return tree::getText(row, "type");
}
int targetOf(const engine::Dictionary* row) {
    return tree::getInt(row, "target_value");
}

} // namespace

engine::Dictionary* DataManager::getAchievementInfo(const std::string& id) const {
    return rowOf(m_achievementTable, id);
}

engine::Array* DataManager::getAchievementOrder() const {
    return orderOf(m_achievementTable);
}

std::vector<std::string> DataManager::getSortedAchievementList() const {
    std::vector<std::string> ids = tree::texts(getAchievementOrder());
    // The stable form keeps the table's order inside both groups: with a, b, c listed and a
    // claimed, the result is b, c, a.
    std::stable_partition(ids.begin(), ids.end(),
                          [this](const std::string& id) { return !didReceivedAchievementReward(id); });
    return ids;
}

int DataManager::getTotalAchievementPoint() const {
    int sum = 0;
    for (const std::string& id : tree::texts(getAchievementOrder()))
        sum = saturate::add(sum, tree::getInt(getAchievementInfo(id), "point"));
    return sum;
}

// Walks the table's order and not the record's list, so a claimed id that the order does not list
// adds no points.
int DataManager::getUserAchievementPoint() const {
    int sum = 0;
    for (const std::string& id : tree::texts(getAchievementOrder()))
        if (didReceivedAchievementReward(id))
            sum = saturate::add(sum, tree::getInt(getAchievementInfo(id), "point"));
    return sum;
}

int DataManager::getRewardableAchievementCount() const {
    return static_cast<int>(
        std::ranges::count_if(tree::texts(getAchievementOrder()), [this](const std::string& id) {
            // Looks at the main reward only; an unclaimed share reward does not count here.
            return !didReceivedAchievementReward(id) && isAchievementReached(getAchievementInfo(id));
        }));
}

int DataManager::getAchievementProgress(const engine::Dictionary* row) const {
    const std::string type = typeOf(row);
    if (type == kEggType)
        return getEggBreakCountForAchievement();
    if (type == kRareEggType)
        return getRareEggBreakCountForAchievement();
    if (type == kMonsterType)
        return getNumberOfCollectedMonsters();
    // A target of 3 asks whether "dungeon3" is in the list. `dungeonClearedForAchievement` stores
    // the row's "uid", so the two match only where that uid has the form of the key. A missing row
    // or an unknown type also ends here and gives 0.
    return type == kDungeonType && getDidClearDungeonForAchievement(dungeonKey(targetOf(row))) ? 1 : 0;
}

bool DataManager::isAchievementReached(const engine::Dictionary* row) const {
    const std::string type = typeOf(row);
    if (type == kDungeonType) // its target is the dungeon's number, not a count
        return getAchievementProgress(row) > 0;
    // Without this test a missing row would count as reached, because its progress of 0 meets a
    // target that reads as 0.
    const bool isCounted = type == kEggType || type == kRareEggType || type == kMonsterType;
    return isCounted && getAchievementProgress(row) >= targetOf(row);
}

bool DataManager::didReceivedAchievementReward(const std::string& id) const {
    return tree::containsText(tree::getArray(record(), kRewardedAchievement), id);
}

// Only marks the reward as claimed and pays nothing. A repeated call leaves a single entry.
void DataManager::receivedAchievementReward(const std::string& id) {
    tree::appendUnique(tree::ensureArray(getUserData(), kRewardedAchievement), id);
}

bool DataManager::didReceivedAchievementShareReward(const std::string& id) const {
    return tree::containsText(tree::getArray(record(), kRewardedAchievementShare), id);
}

// Kept in a list of its own, so claiming the share reward and claiming the main reward do not
// affect each other.
void DataManager::receivedAchievementShareReward(const std::string& id) {
    tree::appendUnique(tree::ensureArray(getUserData(), kRewardedAchievementShare), id);
}

int DataManager::getEggBreakCountForAchievement() const {
    return tree::getInt(record(), kEggCountAchievement);
}

int DataManager::getRareEggBreakCountForAchievement() const {
    return tree::getInt(record(), kRareEggCountAchievement);
}

bool DataManager::getDidClearDungeonForAchievement(const std::string& uid) const {
    return tree::containsText(tree::getArray(record(), kClearedDungeonsAchievement), uid);
}

// The count is raised before the report, since the report reads the progress back from the record.
void DataManager::increseBreakEggCountForAchievement() {
    tree::addToInt(getUserData(), kEggCountAchievement, 1);
    updateArchievementStatusToServicePlatform(kEggType);
}

void DataManager::increseBreakRareEggCountForAchievement() {
    tree::addToInt(getUserData(), kRareEggCountAchievement, 1);
    updateArchievementStatusToServicePlatform(kRareEggType);
}

void DataManager::dungeonClearedForAchievement() {
    const std::string uid = tree::getText(getDungeonDataForCurrentDungeon(), "uid");
    // Without a row for the selected dungeon there is nothing to note, and an empty text must not
    // enter the list.
    if (uid.empty())
        return;
    tree::appendUnique(tree::ensureArray(getUserData(), kClearedDungeonsAchievement), uid);
    updateArchievementStatusToServicePlatform(kDungeonType);
}

void DataManager::updateArchievementStatusToServicePlatform(const std::optional<std::string>& type) const {
    for (const std::string& id : tree::texts(getAchievementOrder())) {
        const engine::Dictionary* row = getAchievementInfo(id);
        const engine::Object* serviceId = tree::get(row, "playservice_achivement_id");
        const std::string rowType = typeOf(row);
        // A row without a text id for the service is not reported. No type given lets the rows of
        // all types through.
        if (!tree::isText(serviceId) || (type && *type != rowType))
            continue;
        const int progress = getAchievementProgress(row);
        // Counts are reported even at 0, a dungeon only once it is cleared. Its target is passed
        // on as the dungeon's number, so dungeon 3 goes out with progress 1 and target 3.
        if (rowType != kDungeonType || progress > 0)
            PlatformHelper::sharedHelper()->setAchievement(tree::toText(serviceId), rowType, progress,
                                                           targetOf(row));
    }
}
