/*
 * Turns experience into levels by means of the level table and moves gold and food in the record.
 * The stored experience counts from the start of the current level, not in total. gainExp adds to
 * it and, once completesLevel finds the current row's cost met, hands over to userLevelup, which
 * carries the surplus over, refills the stamina and reports the new level.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>

using namespace playerRecord;

namespace {

/// The levels at which the chat grade goes up.
constexpr int kGradeLevels[] = {10, 40, 70, 100, 150, 200};

/// The levels that are reported as milestones 1 and 2.
constexpr int kFirstMilestoneLevel = 2;
constexpr int kSecondMilestoneLevel = 10;

} // namespace

/// A level outside the table uses the nearest row.
engine::Dictionary* DataManager::levelRow(int level) const {
    const int rows = tree::count(m_levelTable);
    // Level 1 is row 0. With 50 rows, level 0 reads row 0 and level 60 reads row 49. The empty
    // table is handled apart because std::clamp needs an upper bound no lower than 1 here.
    return rows > 0 ? tree::dictAt(m_levelTable, std::clamp(level, 1, rows) - 1) : nullptr;
}

int DataManager::getMaxExpForCurrentLevel() const {
    return tree::getInt(levelRow(getUserLevel()), "exp_next");
}

int DataManager::getMaxStaminaForCurrentLevel() const {
    return tree::getInt(levelRow(getUserLevel()), "stamina");
}

// Pays for the levels one by one until the rest no longer covers a row. With costs of 100 and 200,
// a total of 250 leaves 150 after level 1, which is less than 200, so the result is {2, 150}. A
// total that covers the whole table gives the last level and what is left; an empty table gives
// level 0.
std::pair<int, int> DataManager::getLevelAndExpByTotalExp(int total) const {
    const int rows = tree::count(m_levelTable);
    int remaining = total;
    for (int level = 1; level <= rows; ++level) {
        const int cost = tree::getInt(levelRow(level), "exp_next");
        if (cost > remaining)
            return {level, remaining};
        remaining = saturate::subtract(remaining, cost);
    }
    return {rows, remaining};
}

// One call raises the level once at most; a surplus that also covers the next row waits for the
// next gain.
void DataManager::gainExp(int amount) {
    tree::addToInt(getUserData(), kExp, amount);
    if (completesLevel(getUserExp()))
        userLevelup();
}

bool DataManager::completesLevel(int exp) const {
    // Were a missing cost taken as 0, faulty game data would raise the level at every hit, for good.
    const engine::Object* cost = tree::get(levelRow(getUserLevel()), "exp_next");
    return tree::isNumber(cost) && exp >= tree::toInt(cost);
}

void DataManager::userLevelup() {
    // Must be worked out before the level goes up, since the cost is read from the row of the
    // current level. With 120 experience and a cost of 100, 20 is carried over.
    const int carried = saturate::subtract(getUserExp(), getMaxExpForCurrentLevel());
    tree::addToInt(getUserData(), kLevel, 1);
    setUserExp(std::max(carried, 0));
    chargeFullStamina();

    const int level = getUserLevel();
    NxGameWebLog::sharedInstance()->log("level_up", "user_gold", std::to_string(getUserGold()), "user_level",
                                        std::to_string(level));
    if (level == kFirstMilestoneLevel)
        PlatformHelper::sharedHelper()->reportCPA(1);
    else if (level == kSecondMilestoneLevel)
        PlatformHelper::sharedHelper()->reportCPA(2);
}

int DataManager::getUserGrade() const {
    // Counts the thresholds at or below the level: level 9 gives 0, level 10 gives 1, and 200 or
    // more gives 6.
    return static_cast<int>(std::ranges::upper_bound(kGradeLevels, getUserLevel()) - kGradeLevels);
}

// Changes the record without saving it, as the other gold and food methods here do;
// invitationConfirmed, for one, saves after the payment.
void DataManager::gainGold(int amount) {
    tree::addToInt(getUserData(), kGold, amount);
}

void DataManager::useGold(int amount) {
    tree::setInt(getUserData(), kGold, saturate::subtract(getUserGold(), amount));
}

void DataManager::gainFood(int amount) {
    tree::addToInt(getUserData(), kFood, amount);
}

void DataManager::useFood(int amount) {
    tree::setInt(getUserData(), kFood, saturate::subtract(getUserFood(), amount));
}
