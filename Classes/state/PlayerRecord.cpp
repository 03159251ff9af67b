/*
 * Builds the record of a new player, recognises one without progress and fills gaps in a loaded
 * one. makeFresh is the single source of starting values: repair copies from it whatever is
 * missing or of the wrong type, so a changed default or node type there also changes what repair
 * accepts.
 */
#include "Classes/state/PlayerRecord.h"

#include "Classes/state/DataManager.h"

#include <typeinfo>

namespace playerRecord {
namespace {

constexpr const char* kFirstWeapon = "i1";
constexpr int kFirstStamina = 10;
constexpr int kFirstDaggers = 5;

std::string daggersKey() {
    return itemRemainingKey(DataManager::kDaggerItemId);
}

} // namespace

engine::Ref<engine::Dictionary> makeFresh() {
    auto fresh = tree::newDict();
    engine::Dictionary* record = fresh;
    tree::ensureDict(record, kCollectedMonsters);
    tree::setInt(record, kLevel, 1);
    for (const char* key : {kExp, kGold, kFood})
        tree::setInt(record, key, 0);
    tree::setInt(record, kStamina, kFirstStamina);
    tree::appendText(tree::ensureArray(record, kBoughtItems), kFirstWeapon);
    tree::setText(record, kEquipped, kFirstWeapon);
    tree::setInt(record, kMuted, 0);
    tree::setInt(record, daggersKey(), kFirstDaggers);
    tree::ensureDict(record, kMonsterLevelInfo);
    for (const char* key : {kEggCount, kEggCountAchievement, kRareEggCountAchievement})
        tree::setInt(record, key, 0);
    tree::ensureArray(record, kClearedDungeons);
    tree::ensureDict(record, kInventory);
    tree::ensureArray(record, kRewardedAchievement);
    tree::ensureArray(record, kRewardedAchievementShare);
    return fresh;
}

// An absent field counts as its starting value, so an empty or null record is fresh too. Other
// fields, such as food or bought items, are not looked at.
bool isFresh(const engine::Dictionary* record) {
    return tree::getInt(record, kLevel, 1) == 1 && tree::getInt(record, kExp) == 0 &&
           tree::getInt(record, kGold) == 0;
}

void repair(engine::Dictionary* record) {
    const auto fresh = makeFresh();
    // Kept in a local because the list below holds a bare pointer into its characters.
    const std::string daggers = daggersKey();
    for (const char* key : {kCollectedMonsters, kLevel, kExp, kGold, kFood, kStamina, kBoughtItems, kEquipped,
                            kMuted, daggers.c_str(), kMonsterLevelInfo}) {
        engine::Object* wanted = tree::get(fresh, key);
        const engine::Object* found = tree::get(record, key);
        // Compares the exact node type, not the value: a text under kGold is replaced by 0, but a
        // number of any size stays. The keys not listed above are left as they are.
        if (!found || typeid(*found) != typeid(*wanted))
            tree::set(record, key, wanted);
    }
}

} // namespace playerRecord
