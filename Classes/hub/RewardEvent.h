#pragma once

#include "Classes/state/DataTree.h"
#include "platform/SoundManager.h"

#include <optional>

/// Reads the push events of the player service. They come from a server, so nothing in them is taken for granted.
namespace rewardEvent {

inline constexpr int kCardCount = 4;

/// What all the cards of an event offer.
enum Kind { kGold, kMonster, kFood, kElemental };

std::optional<Kind> kindOf(const engine::Dictionary* desc);
/// It has an id, a known kind and an entry for each card, and each entry of a monster event can name a monster.
bool isPlayable(const engine::Dictionary* event);
/// The text under "<key>.<language code>", else under "<key>.en".
std::string textOf(const engine::Dictionary* dict, const std::string& key);
/// The entry's "monster_id". When it has none, one of its "monster_ids" is drawn and written there.
std::string pinMonster(engine::Dictionary* entry);

/// The index of the entry that a roll of 1 to 1000 lands on; the last when the weights fall short of the roll.
int winnerFor(const engine::Array* list, int roll);
/// By how the entry's weight ranks in the list.
FX fanfareFor(const engine::Array* list, int winner);

} // namespace rewardEvent
