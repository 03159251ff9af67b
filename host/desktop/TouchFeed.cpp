/*
 * Keeps only a finger's latest move and passes it on before a touch of another phase or at
 * destruction.
 */
#include "host/desktop/TouchFeed.h"

#include <utility>

void TouchFeed::add(Phase phase, engine::Vec2 point, int finger) {
    if (phase == Phase::Moved) {
        m_moves[finger] = point;
        return;
    }
    passMovesOn();
    m_receiver(phase, point, finger);
}

void TouchFeed::passMovesOn() {
    for (const auto& [finger, point] : std::exchange(m_moves, {}))
        m_receiver(Phase::Moved, point, finger);
}
