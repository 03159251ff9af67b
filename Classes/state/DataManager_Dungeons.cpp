/*
 * Decides which dungeons may be entered, whom the player meets in the selected one and what a
 * clear changes. Rows are found in the game data by a key made from the selected number. Clears
 * are a list in the player record, and a dungeon's place in the table's order decides which clear
 * unlocks it. `dungeonCleared` extends that list in memory, announces some first clears in the
 * chat and web-logs the event.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/ChatLink.h"
#include "Classes/state/PlayerRecord.h"
#include "framework/KeloUtil.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>

namespace {

constexpr int kUnreachableLevel = 9999;
constexpr int kDefaultAnnouncedDifficulty = 40;

bool isOpenNow(const engine::Dictionary* dungeon) {
    const PlatformHelper* platform = PlatformHelper::sharedHelper();
    const engine::Dictionary* hours = tree::getDict(dungeon, "open_time");
    const int hour = platform->getCurrentHour();
    // The closing hour is excluded: 9 to 12 admits the hours 9, 10 and 11. A window has to lie
    // within one day, as 22 to 2 matches no hour. Without "open_time" both ends read as 0 and the
    // dungeon is closed.
    if (hour < tree::getInt(hours, "open") || hour >= tree::getInt(hours, "close"))
        return false;

    // A dungeon without a weekday list is closed. An entry that is no number reads as -1, so it
    // cannot pass for a day 0.
    const engine::Array* weekdays = tree::getArray(dungeon, "open_week");
    for (int i = 0; i < tree::count(weekdays); ++i)
        if (tree::intAt(weekdays, i, -1) == platform->getCurrentWeekday())
            return true;
    return false;
}

/// The name under which the chat hears of a first clear; empty when it is not to hear of it.
std::string announcedName(const engine::Dictionary* dungeon, const engine::Dictionary* settings) {
    // Fetched as an object to tell a missing difficulty from a real 0. With the default threshold,
    // 39 stays unannounced and 40 is announced.
    const engine::Object* difficulty = tree::get(dungeon, "difficulty");
    const int threshold = tree::getInt(settings, "chat_crit_announce_dungeon_floor", kDefaultAnnouncedDifficulty);
    if (!settings || !tree::isNumber(difficulty) || tree::toInt(difficulty) < threshold)
        return {};
    // Korean and Japanese channels get the name in their language or not at all.
    const std::string language = KeloUtil::getCurrentLanguageCode();
    const bool hasOwnChannels =
        language.find("ko") != std::string::npos || language.find("ja") != std::string::npos;
    return tree::getText(dungeon, hasOwnChannels ? "name." + language : "name");
}

} // namespace

engine::Dictionary* DataManager::getDungeonData(const std::string& key) const {
    return rowOf(m_dungeonTable, key);
}

engine::Dictionary* DataManager::getDungeonDataForCurrentDungeon() const {
    // Goes by the number alone and ignores the dungeon-selected flag, so it still finds the last
    // chosen dungeon after a stage was selected.
    return getDungeonData(dungeonKey(m_selectedDungeon));
}

int DataManager::getDungeonIndex(const std::string& key) const {
    const engine::Array* order = orderOf(m_dungeonTable);
    for (int i = 0; i < tree::count(order); ++i)
        if (tree::isText(tree::at(order, i)) && tree::textAt(order, i) == key)
            return i + 1;
    return 0;
}

int DataManager::getMinLvForDungeon() const {
    int lowest = kUnreachableLevel;
    // A listed key without a row is skipped, because its level would read as 0 and become the
    // lowest. With no rows at all the result stays at 9999.
    for (const std::string& key : tree::texts(orderOf(m_dungeonTable)))
        if (const engine::Dictionary* dungeon = getDungeonData(key))
            lowest = std::min(lowest, tree::getInt(dungeon, "min_lev"));
    return lowest;
}

std::string DataManager::getEnemyIDForCurrentDungeon() const {
    const engine::Dictionary* dungeon = getDungeonDataForCurrentDungeon();
    const engine::Array* enemies = tree::getArray(dungeon, "enemy");
    // Needed before the phase test: with no regular enemies, phase 0 would equal the count and
    // give the boss at once.
    if (tree::count(enemies) == 0)
        return {};
    // Phases count from 0 through the regular enemies, and the one after them is the boss. With
    // two enemies, phases 0 and 1 are theirs and phase 2 is the boss.
    return m_dungeonPhase == tree::count(enemies) ? tree::getText(dungeon, "boss")
                                                  : tree::textAt(enemies, m_dungeonPhase);
}

bool DataManager::isBoss(const std::string& uid) const {
    return !tree::containsText(tree::getArray(getDungeonDataForCurrentDungeon(), "enemy"), uid);
}

int DataManager::getEnemyHp(const std::string& uid) const {
    const DungeonMonster* enemy = getDungeonMonsterInfo(uid);
    return enemy ? enemy->getHp() : -1;
}

std::vector<std::string> DataManager::getAvailableDungeonList() const {
    std::vector<std::string> available;
    const engine::Array* order = orderOf(m_dungeonTable);
    // Starting at -1 makes the first dungeon pass the order test with no clears.
    int lastCleared = -1;
    for (int i = 0; i < tree::count(order); ++i) {
        const std::string key = tree::textAt(order, i);
        if (didCleareDungeon(key))
            lastCleared = i;
        const engine::Dictionary* dungeon = getDungeonData(key);
        // A dungeon passes if it is cleared itself or directly follows the latest clear before it.
        // With only index 3 cleared, indexes 0, 3 and 4 pass, while 1 and 2 do not.
        if (i <= lastCleared + 1 && getUserLevel() >= tree::getInt(dungeon, "min_lev") && isOpenNow(dungeon))
            available.push_back(key);
    }
    return available;
}

bool DataManager::didCleareDungeon(const std::string& uid) const {
    return tree::containsText(tree::getArray(record(), playerRecord::kClearedDungeons), uid);
}

void DataManager::dungeonCleared() {
    const engine::Dictionary* dungeon = getDungeonDataForCurrentDungeon();
    const std::string uid = tree::getText(dungeon, "uid");
    if (uid.empty())
        return;

    // A record from before the list existed cannot tell whether this clear is the first.
    const bool hadList = tree::getArray(getUserData(), playerRecord::kClearedDungeons);
    // This creates a missing list, so `hadList` has to be taken before it.
    const bool isFirstClear =
        tree::appendUnique(tree::ensureArray(getUserData(), playerRecord::kClearedDungeons), uid);
    const std::string name = announcedName(dungeon, m_settingTable);
    if (hadList && isFirstClear && m_chat && !name.empty())
        m_chat->announceClearDungeon(name);
    // Logged for repeated clears too, not just the first.
    logDungeonEvent("dungeon_cleared");
}

void DataManager::logDungeonEvent(const char* event) const {
    NxGameWebLog::sharedInstance()->log(event, "dungeon_uid", tree::getText(getDungeonDataForCurrentDungeon(), "uid"),
                                        "user_level", std::to_string(getUserLevel()));
}
