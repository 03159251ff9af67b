/*
 * Turns a coupon code into a gift: the code is looked up in a fixed table, and whatever its entry
 * names is passed on to the player record.
 */
#include "Classes/hub/Coupons.h"

#include "Classes/state/DataManager.h"

#include <map>

namespace {

// An entry sets just the fields it grants. The zero or null pointer left in the others is what
// makes grantCoupon skip them.
struct Grant {
    int gold = 0, food = 0;
    const char *monster = nullptr, *equipment = nullptr;
};

const std::map<std::string, Grant> kGrants = {
    {"1000", {.gold = 1000}},      {"1001", {.gold = 1000}},       {"1002", {.gold = 2000}},
    {"1003", {.gold = 3000}},      {"1004", {.gold = 30000}},      {"1005", {.gold = 100000}},
    {"2000", {.food = 500}},       {"2001", {.food = 1000}},       {"3000", {.monster = "m61"}},
    {"3001", {.monster = "m81"}},  {"3002", {.monster = "m64"}},   {"3003", {.monster = "m96"}},
    {"3004", {.monster = "m23"}},  {"4000", {.equipment = "i17"}}, {"4001", {.equipment = "i14"}},
    {"4002", {.equipment = "i5"}},
};

} // namespace

void grantCoupon(const std::string& code) {
    const auto found = kGrants.find(code);
    if (found == kGrants.end())
        return;
    const Grant& grant = found->second;
    DataManager* data = DataManager::sharedManager();
    // The four kinds are tested independently, so an entry that named both gold and food would
    // grant both.
    if (grant.gold > 0)
        data->gainGold(grant.gold);
    if (grant.food > 0)
        data->gainFood(grant.food);
    if (grant.monster && data->getMonsterInfo(grant.monster))
        data->gainMonster(grant.monster);
    if (grant.equipment && data->getItemInfo(grant.equipment))
        data->buyItem(grant.equipment, true);
}
