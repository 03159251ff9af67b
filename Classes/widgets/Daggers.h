#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class NxGameMsgBoxHandler;

namespace engine {
class Node;
}

/// Buying and throwing daggers, for the egg and the dungeon screen. What a strike deals is the screen's business.
namespace daggers {

inline constexpr int kStrikesPerVolley = 5;
inline constexpr int kBuyButton = 0;

int remaining();
/// Opens the purchase box; on the answer `kBuyButton`, call `buy`.
void offer(NxGameMsgBoxHandler* handler, int boxTag);
/// Pays, refills and saves. False, after telling the player, when the gold does not suffice.
bool buy();

/// Runs `volley` now and again at intervals on the layer's timers, as often as it takes to deal `hitPoints` at
/// `damagePerVolley`, five times at most. `done` follows one interval after the last.
void throwVolleys(engine::Node* layer, int hitPoints, double damagePerVolley, const std::function<void()>& volley,
                  std::function<void()> done);
/// The picture and sound of one volley. The daggers stay `lingerSeconds` after their jolt.
void showVolley(engine::Node* layer, engine::Vec2 point, int z, float lingerSeconds);

} // namespace daggers
