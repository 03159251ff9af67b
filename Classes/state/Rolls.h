#pragma once

#include "Classes/state/DataTree.h"

/// The game's dice. Each call takes one number from the random source.
namespace rolls {

/// 1 to 100.
int percent();
/// 1 to 1000.
int perMille();
/// One of the texts, or the empty text (without a roll) when there are none.
std::string pick(const std::vector<std::string>& texts);
/// The first entry at which the running sum of "prob" reaches the roll; null when none does.
engine::Dictionary* entryFor(const engine::Array* entries, int roll);
/// The "uid" of the entry that a per-mille roll lands on, or the empty text.
std::string drawMonster(const engine::Array* entries);

} // namespace rolls
