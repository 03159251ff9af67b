#pragma once

#include "engine/input/TouchDispatcher.h"

#include <cstdint>
#include <optional>

/// Turns the mouse and the touch screen into the touches that a phone would report: small ids, and one move a frame
/// for as long as a drag lasts. Flings are timed by their last moves, so a mouse that reports a thousand times a
/// second, or not at all while it rests, would send every list flying.
class Fingers {
public:
    /// Each is told apart by the number that its device gives it. Points are in the design screen.
    void down(int64_t pointer, engine::Vec2 point);
    void move(int64_t pointer, engine::Vec2 point);
    void up(int64_t pointer, engine::Vec2 point);
    /// Call it after each frame's events.
    void reportMoves() const;
    void cancelAll();

private:
    struct Finger {
        int64_t pointer;
        engine::Vec2 point;
        bool dragging = false;
    };
    /// The touch id of a pointer that is down.
    std::optional<int> idOf(int64_t pointer) const;

    /// By touch id.
    std::vector<std::optional<Finger>> m_fingers;
};
