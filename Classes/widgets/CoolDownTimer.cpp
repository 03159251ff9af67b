/*
 * Counts time up to the cool time, again and again, and reveals the matching share of the square
 * from the bottom.
 */
#include "Classes/widgets/CoolDownTimer.h"

engine::Rect CoolDownTimer::revealed() const {
    engine::Rect rect = bounds();
    rect.height *= filledShare(gaugeRatio(m_elapsed, m_coolTime));
    return rect;
}

void CoolDownTimer::update(float dt) {
    m_elapsed += dt;
    // Subtracting keeps the excess: at 3.02 of 3 seconds the next round starts from 0.02.
    if (m_elapsed >= m_coolTime)
        m_elapsed -= m_coolTime;
}

void CoolDownTimer::onEnterStage() {
    Node::onEnterStage();
    startUpdates();
    setSize({kSide, kSide});
    setAnchor({0.5f, 0.5f});
    // A cool time set before the node enters the stage is lost here, so set it afterwards.
    m_coolTime = 0;
    m_elapsed = 0;
}

void CoolDownTimer::onExitStage() {
    stopAll();
    Node::onExitStage();
}
