/*
 * Makes one weighted draw and turns the winning entry into ids and a picture name; handing the
 * prize over is left to the caller.
 */
#include "Classes/dungeon/BossReward.h"

#include "Classes/state/DungeonMonster.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "framework/strutil.h"

namespace {
constexpr int kStoneTiers = 4, kFirstStoneItem = 2000;
}

BossReward BossReward::draw(const engine::Array* chances, const DungeonMonster& boss) {
    const int roll = rolls::percent();
    int sum = 0;
    for (const engine::Dictionary* entry : tree::dicts(chances)) {
        // The chances add up as the loop goes: with 30 and 50, a roll of 60 passes the first entry
        // and wins the second at 80. A roll above the final sum wins nothing.
        sum = saturate::add(sum, tree::getInt(entry, "prob"));
        if (sum < roll)
            continue;
        const std::string type = tree::getText(entry, "type");
        if (type == "monster")
            return {boss.getRewardMonster(), {}, {}};
        // Tier 2, for example, gives item i2001 and the frame evol_item_elemental_02.png.
        for (int tier = 1; tier <= kStoneTiers; ++tier)
            if (type == strutil::format("elemental_tier%d", tier))
                return {{},
                        strutil::format("i%d", kFirstStoneItem + tier - 1),
                        strutil::format("evol_item_elemental_%02d.png", tier)};
        // An unknown type passes the win on to the next entry.
    }
    return {};
}
