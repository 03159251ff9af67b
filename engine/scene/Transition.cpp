/*
 * Drives the stage steps of the outgoing and incoming scenes by hand, since they are held as
 * members and not added as children, whom Node's own steps would reach. The outgoing scene may be
 * null, so each use checks it; init() rules that out for the incoming one. finish() merely raises
 * a flag.
 */
#include "engine/scene/Transition.h"

#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
void setInputEnabled(bool enabled) {
    TouchDispatcher::shared().setEnabled(enabled);
    KeypadDispatcher::shared().setEnabled(enabled);
}
} // namespace

Transition::Transition(float duration, Scene* incoming) : m_duration(duration), m_incoming(incoming) {}

void Transition::showIncoming() {
    m_incoming->setVisible(true);
    if (m_outgoing)
        m_outgoing->setVisible(false);
}

void Transition::finish() {
    m_finished = true;
}

void Transition::onEnterStage() {
    Scene::onEnterStage();
    setInputEnabled(false);
    if (m_outgoing)
        m_outgoing->onExitStart();
    m_incoming->onEnterStage();
}

void Transition::onExitStage() {
    Scene::onExitStage();
    setInputEnabled(true);
    if (m_outgoing) {
        m_outgoing->setVisible(true); // it may have been set aside to come back
        // A subclass may have taken it off the stage early, and it must not exit twice.
        if (m_outgoing->isOnStage())
            m_outgoing->onExitStage();
    }
    m_incoming->onTransitionFinished();
}

void Transition::stopAll() {
    Scene::stopAll();
    // A scene set aside to come back keeps its actions and timers.
    if (m_outgoing && Director::shared().isDiscardingOutgoing())
        m_outgoing->stopAll();
}

void Transition::draw(Renderer& renderer) {
    m_incoming->visit(renderer);
    if (m_outgoing)
        m_outgoing->visit(renderer);
}

} // namespace engine
