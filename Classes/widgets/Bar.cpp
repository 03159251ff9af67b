/*
 * Moves the shown share toward its target on each visit, then lets the clipping cut the picture to
 * it.
 */
#include "Classes/widgets/Bar.h"

#include <algorithm>

void Bar::updateRatio(float from, float to, bool animated, float step) {
    m_from = from;
    m_target = std::isfinite(to) ? to : 0;
    m_animated = animated;
    m_step = step;
}

engine::Rect Bar::revealed() const {
    engine::Rect rect = bounds();
    (m_direction == kVertical ? rect.height : rect.width) *= filledShare(m_current);
    return rect;
}

// With a step of 0.1, a bar at 0.25 bound for 0.4 shows 0.35 and then 0.4; min and max keep it
// from overshooting.
void Bar::visit(engine::Renderer& renderer) {
    if (!m_animated)
        m_current = m_target;
    else if (m_from < m_target)
        m_current = std::min(m_target, m_current + m_step);
    else
        m_current = std::max(m_target, m_current - m_step);
    Clipped::visit(renderer);
}
