/*
 * Builds one player record from two copies, key by key, in a new dictionary. Numbers take the
 * larger side, id lists become a union, and dictionaries are joined entry by entry; the two gift
 * flags come from the server where it has them. A last pass takes the remaining keys from the
 * device, so a key in which the server should have a say needs its own rule before that pass.
 */
#include "Classes/state/PlayerRecord.h"

#include <algorithm>
#include <limits>

// In every rule here, a value of the wrong shape counts as absent, and a value that only one side has is kept.
namespace playerRecord {
namespace {

using engine::Dictionary;
using engine::Object;

struct Sides {
    const Dictionary* server;
    const Dictionary* local;
};

void mergeNumber(Dictionary* merged, const std::string& key, Sides sides) {
    const Object* server = tree::get(sides.server, key);
    const Object* local = tree::get(sides.local, key);
    // The lowest int stands in for a side without a number, so that it loses to any real value: -5
    // against nothing gives -5, where a default of 0 would win.
    constexpr int kLowest = std::numeric_limits<int>::min();
    if (tree::isNumber(server) || tree::isNumber(local))
        tree::setInt(merged, key, std::max(tree::toInt(server, kLowest), tree::toInt(local, kLowest)));
}

void mergeList(Dictionary* merged, const std::string& key, Sides sides) {
    for (const Dictionary* side : {sides.server, sides.local}) {
        if (const engine::Array* list = tree::getArray(side, key)) {
            // Made only once a side has a list, so a key that neither has stays unset. The
            // server's ids come first: [a, b] and [b, c] give [a, b, c].
            engine::Array* joined = tree::ensureArray(merged, key);
            for (const std::string& id : tree::texts(list))
                tree::appendUnique(joined, id);
        }
    }
}

/// Joins two dictionaries. Of two entries under one name the server's stays, unless the local one is better.
void mergeEntries(Dictionary* merged, const std::string& key, Sides sides, bool (*isEntry)(Object*),
                  bool (*isBetter)(Object* local, Object* server)) {
    for (const Dictionary* side : {sides.server, sides.local}) {
        const Dictionary* entries = tree::getDict(side, key);
        if (!entries)
            continue;
        Dictionary* joined = tree::ensureDict(merged, key);
        for (const std::string& name : tree::keys(entries)) {
            Object* entry = tree::get(entries, name);
            Object* held = tree::get(joined, name);
            // The server's entries go in first, so what is held in the second round is the
            // server's. With counts, local 5 replaces 3, while a tie keeps the server's entry.
            if (isEntry(entry) && (!held || isBetter(entry, held)))
                tree::set(joined, name, entry);
        }
    }
}

bool isCount(Object* entry) {
    return tree::isNumber(entry);
}
bool isLargerCount(Object* local, Object* server) {
    return tree::toInt(local) > tree::toInt(server);
}

bool isLevelEntry(Object* entry) {
    return tree::toDict(entry) != nullptr;
}
bool hasHigherLevel(Object* local, Object* server) {
    Object* localLevel = tree::get(tree::toDict(local), kLevel);
    Object* serverLevel = tree::get(tree::toDict(server), kLevel);
    // Without a level on both sides there is nothing to compare, and the server's entry stays. The
    // winner is taken whole, not field by field.
    return isCount(localLevel) && isCount(serverLevel) && isLargerCount(localLevel, serverLevel);
}

} // namespace

engine::Ref<Dictionary> merge(const Dictionary* server, const Dictionary* local) {
    auto result = tree::newDict();
    Dictionary* merged = result;
    const Sides sides{server, local};

    for (const char* key :
         {kLevel, kExp, kGold, kFood, kStamina, kEggCount, kEggCountAchievement, kRareEggCountAchievement})
        mergeNumber(merged, key, sides);
    for (const char* key : {kRewardedAchievement, kRewardedAchievementShare, kBoughtItems, kClearedDungeons,
                            kClearedDungeonsAchievement})
        mergeList(merged, key, sides);
    for (const char* key : {kCollectedMonsters, kInventory})
        mergeEntries(merged, key, sides, isCount, isLargerCount);
    mergeEntries(merged, kMonsterLevelInfo, sides, isLevelEntry, hasHigherLevel);

    // The account, not the device, knows which one-time gifts it has had.
    for (const char* key : {kFacebookReward, kElementalGift})
        if (Object* flag = tree::get(server, key); tree::isNumber(flag))
            tree::set(merged, key, flag);

    // Must run last, since it fills only keys that are still unset. Earlier it would put the
    // device's values in before the rules had compared them.
    for (const std::string& key : tree::keys(local))
        if (!tree::has(merged, key))
            tree::set(merged, key, tree::get(local, key));
    return result;
}

} // namespace playerRecord
