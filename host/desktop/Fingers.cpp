/*
 * Gives each pressed pointer a slot in m_fingers, whose index is the touch id that the dispatcher
 * sees. Presses and releases are dispatched at once, while moves just update the slot until
 * reportMoves sends them together. A move or release of a pointer without a slot is ignored.
 */
#include "host/desktop/Fingers.h"

#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;
using Phase = TouchDispatcher::Phase;

std::optional<int> Fingers::idOf(int64_t pointer) const {
    const auto found =
        std::ranges::find_if(m_fingers, [&](const auto& finger) { return finger && finger->pointer == pointer; });
    return found == m_fingers.end() ? std::nullopt : std::optional<int>(found - m_fingers.begin());
}

void Fingers::down(int64_t pointer, Vec2 point) {
    // Beside the picture lies what the screens have parked out of sight.
    if (idOf(pointer) || !Rect::of({}, Director::shared().designSize()).contains(point))
        return;
    // Reusing the first empty slot keeps the ids small: with 0 and 1 down, lifting 0 gives the
    // next finger 0 again.
    auto place = std::ranges::find_if(m_fingers, [](const auto& finger) { return !finger; });
    if (place == m_fingers.end())
        place = m_fingers.emplace(place);
    *place = Finger{pointer, point};
    TouchDispatcher::shared().dispatch(Phase::Began, {{*idOf(pointer), point}});
}

void Fingers::move(int64_t pointer, Vec2 point) {
    // The drag mark stays until the release, so reportMoves repeats the point of a finger that has
    // come to rest.
    if (const auto id = idOf(pointer); id && m_fingers[*id]->point != point)
        m_fingers[*id] = Finger{pointer, point, true};
}

void Fingers::up(int64_t pointer, Vec2 point) {
    const auto id = idOf(pointer);
    if (!id)
        return;
    // The whole drag may have fallen within one frame.
    if (std::exchange(m_fingers[*id], std::nullopt)->dragging)
        TouchDispatcher::shared().dispatch(Phase::Moved, {{*id, point}});
    TouchDispatcher::shared().dispatch(Phase::Ended, {{*id, point}});
}

void Fingers::reportMoves() const {
    std::vector<TouchDispatcher::Finger> moves;
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        if (m_fingers[id] && m_fingers[id]->dragging)
            moves.push_back({id, m_fingers[id]->point});
    }
    if (!moves.empty())
        TouchDispatcher::shared().dispatch(Phase::Moved, moves);
}

void Fingers::cancelAll() {
    // Pointers still held are forgotten too, so their later moves and releases do nothing until
    // they go down anew.
    m_fingers.clear();
    TouchDispatcher::shared().cancelAll();
}
