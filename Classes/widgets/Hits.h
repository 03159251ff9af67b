#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <algorithm>

class HitEffectDelegate;
class Item;

namespace engine {
class Node;
}

/// What a hit looks and sounds like, on an egg or on an enemy. Everything is added at `kZ` and removes itself.
namespace hits {

inline constexpr int kZ = 10;

/// What a tap deals of the attack behind it: at least 1, so that taps wear down whatever they strike, however weak
/// the game data makes the player.
inline int tapDamage(int attack) {
    return std::max(attack, 1);
}

/// Counts the fingers that are down: at most two of them strike at a time.
class Fingers {
public:
    /// How many of these new touches strike.
    int press(int touches) {
        const int striking = std::clamp(kMostStriking - m_down, 0, touches);
        m_down += touches;
        return striking;
    }
    void lift(int touches) { m_down = std::max(m_down - touches, 0); }
    void reset() { m_down = 0; }

private:
    static constexpr int kMostStriking = 2;
    int m_down = 0;
};

/// The weapon's flash and sound at a random point, which is returned: x from 220 to 419, y up to 319 above
/// `lowestY`. `muffled` chooses the low sound. The delegate is to remove the finished flash.
engine::Vec2 showWeaponHit(engine::Node* parent, HitEffectDelegate* delegate, const Item& weapon, float lowestY,
                           bool muffled = false);
/// The weapon's critical effect and its sound.
void showCritical(engine::Node* parent, const Item& weapon, engine::Vec2 point);
/// A number that floats away, or for a critical one bursts.
void showDamageText(engine::Node* parent, int value, bool critical, engine::Vec2 point);
/// A quick rock to the left, to the right and back to `home`.
engine::Ref<engine::Action> jolt(engine::Vec2 home, float degrees = 1, float left = 4, float right = 11);

} // namespace hits
