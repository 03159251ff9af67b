/*
 * Interprets push events: it checks that an event can be played, finds its texts, and picks the
 * winning entry and its sound. The reward layer relies on isPlayable having passed before it deals
 * the cards. Monster entries may offer several monsters, and pinMonster fixes one of them so that
 * later reads agree.
 */
#include "Classes/hub/RewardEvent.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/Rolls.h"
#include "framework/KeloUtil.h"

#include <algorithm>

namespace rewardEvent {
namespace {

/// Those that the entry names and the game data has.
std::vector<std::string> monstersOf(const engine::Dictionary* entry) {
    // A single "monster_id" wins over the list "monster_ids", which is then not read.
    std::vector<std::string> uids = tree::has(entry, "monster_id")
                                        ? std::vector{tree::getText(entry, "monster_id")}
                                        : tree::texts(tree::getArray(entry, "monster_ids"));
    std::erase_if(uids, [](const std::string& uid) { return !DataManager::sharedManager()->getMonsterInfo(uid); });
    return uids;
}

int weightAt(const engine::Array* list, int index) {
    return tree::getInt(tree::dictAt(list, index), "prob");
}

} // namespace

std::optional<Kind> kindOf(const engine::Dictionary* desc) {
    constexpr std::pair<const char*, Kind> kKinds[] = {
        {"gold", kGold}, {"monster", kMonster}, {"food", kFood}, {"elemental", kElemental}};
    for (const auto& [type, kind] : kKinds)
        if (tree::getText(desc, "type") == type)
            return kind;
    // An unknown type has no kind, and isPlayable turns such an event down.
    return std::nullopt;
}

bool isPlayable(const engine::Dictionary* event) {
    const engine::Dictionary* desc = tree::getDict(event, "desc");
    const engine::Array* list = tree::getArray(desc, "list");
    const auto kind = kindOf(desc);
    if (!tree::isNumber(tree::get(event, "id")) || !kind || tree::count(list) < kCardCount)
        return false;
    // Entries beyond the fourth are checked too, since winnerFor can land on them and the winner
    // is put on a card.
    return std::ranges::all_of(*list, [&kind](engine::Object* node) {
        const engine::Dictionary* entry = tree::toDict(node);
        return entry && (kind != kMonster || !monstersOf(entry).empty());
    });
}

std::string textOf(const engine::Dictionary* dict, const std::string& key) {
    return tree::getText(dict, key + "." + KeloUtil::getCurrentLanguageCode(), tree::getText(dict, key + ".en"));
}

std::string pinMonster(engine::Dictionary* entry) {
    // Writing the choice down makes repeated calls return the same monster until "monster_id" is
    // removed.
    if (!tree::has(entry, "monster_id"))
        tree::setText(entry, "monster_id", rolls::pick(monstersOf(entry)));
    return tree::getText(entry, "monster_id");
}

// Weights count in percent and the roll in thousandths, hence the factor 10. With weights 50, 30,
// 15 and 5 the sums are 500, 800 and 950: a roll of 800 gives index 1, 801 gives 2 and 951 gives
// 3.
int winnerFor(const engine::Array* list, int roll) {
    const int last = tree::count(list) - 1;
    // 64 bits keep large weights from the server from overflowing the sum.
    int64_t sum = 0;
    for (int index = 0; index < last; ++index) {
        sum += int64_t{10} * weightAt(list, index);
        if (sum >= roll)
            return index;
    }
    return last;
}

FX fanfareFor(const engine::Array* list, int winner) {
    int lighter = 0;
    // Only strictly lighter entries count, so the lightest gets FX_CARD_RARE, and so does each
    // entry of a list with equal weights.
    for (int index = 0; index < tree::count(list); ++index)
        lighter += weightAt(list, index) < weightAt(list, winner);
    return lighter == 0 ? FX_CARD_RARE : lighter == 1 ? FX_CARD_BAD : FX_CARD_NORMAL;
}

} // namespace rewardEvent
