/*
 * Keeps the collected monsters in two dictionaries of the record, both keyed by uid: one holds the
 * number of copies, the other the level and the feedings given at that level. Gaining, selling and
 * consuming change the copies, while feedMonster and monsterLevelup rewrite the level entry. The
 * player's hit points, attack and defence are not stored but summed on each request from the
 * monsters owned and their levels. Of the changes made here, gainMonster is the one that saves.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/ChatLink.h"
#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "engine/core/UserDefaults.h"
#include "framework/StringUtil.h"

#include <algorithm>

using namespace playerRecord;

namespace {

constexpr const char* kFeedCount = "feed_count";

engine::Ref<engine::Dictionary> makeLevelFeedInfo(int level, int feedCount) {
    auto info = tree::newDict();
    tree::setInt(info, kLevel, level);
    tree::setInt(info, kFeedCount, feedCount);
    return info;
}

} // namespace

engine::Dictionary* DataManager::getCollectedMonsterInfo() const {
    return tree::getDict(getUserData(), kCollectedMonsters);
}

// Counts entries, not copies. A monster sold down to 0 keeps its entry and is still counted,
// though didCollectMonster says false for it.
int DataManager::getNumberOfCollectedMonsters() const {
    return tree::count(getCollectedMonsterInfo());
}

int DataManager::getCollectedCount(const std::string& uid) const {
    return tree::getInt(getCollectedMonsterInfo(), uid);
}

bool DataManager::didCollectMonster(const std::string& uid) const {
    return getCollectedCount(uid) > 0;
}

void DataManager::gainMonster(const std::string& uid) {
    if (uid.empty())
        return; // a draw that yielded no monster
    // The new copy is entered before the achievement update, the save and the chat message, so all
    // three come after the changed count.
    tree::addToInt(getCollectedMonsterInfo(), uid, 1);
    updateArchievementStatusToServicePlatform("MONSTER");
    saveUserData(false);
    if (m_chat)
        m_chat->announceGainMonster(uid);
}

void DataManager::sellMonster(const std::string& uid) {
    if (!tree::has(getCollectedMonsterInfo(), uid))
        return;
    // Raising the count to at least 1 before subtracting keeps it from going below 0: 3 becomes 2,
    // 1 becomes 0, and 0 stays 0.
    tree::setInt(getCollectedMonsterInfo(), uid, std::max(getCollectedCount(uid), 1) - 1);
    if (const Monster* monster = getMonsterInfo(uid))
        gainGold(monster->getSellprice());
}

// One copy is always left, unlike in sellMonster: taking 3 of 5 leaves 2, and taking 5 of 5 leaves
// 1.
void DataManager::consumeMonster(const std::string& uid, int copies) {
    tree::setInt(getCollectedMonsterInfo(), uid, std::max(saturate::subtract(getCollectedCount(uid), copies), 1));
}

// True while the tutorial's flag is unset and some monster has a second copy to spare. The flag is
// only read here, so whoever shows the tutorial has to set it.
bool DataManager::showMonsterSellTutorial() const {
    return !engine::UserDefaults::shared().getBool("did_show_tutorial_sell_monster", false) &&
           std::ranges::any_of(tree::keys(getCollectedMonsterInfo()),
                               [this](const std::string& uid) { return getCollectedCount(uid) > 1; });
}

void DataManager::breakEggComplete() {
    tree::addToInt(getUserData(), kEggCount, 1);
}

int DataManager::getEggBreakCount() const {
    return tree::getInt(record(), kEggCount);
}

std::string DataManager::getLeaderID() const {
    return tree::getText(record(), kLeader);
}

void DataManager::setLeader(const std::string& uid) {
    tree::setText(getUserData(), kLeader, uid);
}

// The costume number is the hash of the leader's uid, or 0 when the game data has no monster for
// the stored leader.
uint32_t DataManager::getUserSelectedCostume() const {
    const Monster* leader = getMonsterInfo(getLeaderID());
    return leader ? StringUtil::GetHashCode(leader->getUid()) : 0;
}

// A stored entry is handed out itself, not as a copy. For a monster without one, a new dictionary
// with level 1 and no feedings is returned, which is not part of the record; changes have to go
// through setLevelFeedInfo to be kept.
engine::Ref<engine::Dictionary> DataManager::getLevelFeedInfo(const std::string& uid) const {
    engine::Dictionary* stored = tree::getDict(tree::getDict(record(), kMonsterLevelInfo), uid);
    return stored ? engine::Ref<engine::Dictionary>(stored) : makeLevelFeedInfo(1, 0);
}

void DataManager::setLevelFeedInfo(const std::string& uid, int level, int feedCount) {
    // Level and feedings are replaced together by a new dictionary, so one obtained earlier from
    // getLevelFeedInfo no longer shows the current state.
    tree::set(tree::getDict(getUserData(), kMonsterLevelInfo), uid, makeLevelFeedInfo(level, feedCount));
}

int DataManager::getMonsterLevel(const std::string& uid) const {
    return tree::getInt(getLevelFeedInfo(uid), kLevel, 1);
}

int DataManager::getFeedCount(const std::string& uid) const {
    // The stored count can exceed the feedings of a level, since feedMonster adds to it without a
    // cap; readers see the capped value.
    return std::min(tree::getInt(getLevelFeedInfo(uid), kFeedCount), kFeedingsPerLevel);
}

/// 0 beyond the list, which the detail view takes as "cannot be fed".
int DataManager::getAmountOfFoodForFeed(const std::string& uid) const {
    // The list begins with level 1, so level 1 reads position 0.
    return tree::intAt(tree::getArray(m_monsterTable, "food"), saturate::subtract(getMonsterLevel(uid), 1));
}

void DataManager::feedMonster(const std::string& uid) {
    const int feedCount = tree::getInt(getLevelFeedInfo(uid), kFeedCount);
    setLevelFeedInfo(uid, getMonsterLevel(uid), saturate::add(feedCount, 1));
    // The price depends on the level alone, which feeding leaves as it is, so it is the same
    // before and after the count goes up. Raising the level is left to monsterLevelup.
    useFood(getAmountOfFoodForFeed(uid));
}

void DataManager::monsterLevelup(const std::string& uid) {
    const Monster* monster = getMonsterInfo(uid);
    const int level = saturate::add(getMonsterLevel(uid), 1);
    const bool reachedMax = monster && level == monster->getMaxLevel();
    // A new level starts with no feedings, except the highest one, which is stored as fully fed so
    // that getFeedCount reports a full count there.
    setLevelFeedInfo(uid, level, reachedMax ? kFeedingsPerLevel : 0);
    if (reachedMax && m_chat)
        m_chat->announceMaxLevelMonster(uid);
}

// The member pointer picks the stat to add up. Each monster counts once however many copies there
// are, at the value for its own level; those sold down to 0 or absent from the game data are left
// out. The sum saturates instead of overflowing.
int DataManager::sumOfStat(int (Monster::*stat)() const) const {
    int sum = 0;
    for (const std::string& uid : tree::keys(getCollectedMonsterInfo()))
        if (const Monster* monster = getMonsterInfo(uid); monster && didCollectMonster(uid))
            sum = saturate::add(sum, monster->statAtLevel((monster->*stat)(), getMonsterLevel(uid)));
    return sum;
}

int DataManager::getUserHp() const {
    return sumOfStat(&Monster::getHp);
}

int DataManager::getUserAtk() const {
    return sumOfStat(&Monster::getAttack);
}

int DataManager::getUserDef() const {
    return sumOfStat(&Monster::getDefense);
}
