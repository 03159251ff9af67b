/*
 * Keeps a layer's entries in the touch and keypad dispatchers in step with its settings and its
 * time on the stage. Setters used off the stage only store values, which `onEnterStage` then
 * applies.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Inside the constructor a subclass's `setSize` override is not reached yet.
    Director::shared().fitToWindow(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        refreshTouch();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority)
        refreshTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) != mode)
        refreshTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    m_keypadEnabled = enabled;
    if (enabled && isOnStage())
        KeypadDispatcher::shared().add(this);
    else
        KeypadDispatcher::shared().remove(this);
}

void Layer::onEnterStage() {
    // Before the children, so that at equal priority they are asked first.
    if (m_touchEnabled)
        registerTouch();
    if (m_keypadEnabled)
        KeypadDispatcher::shared().add(this);
    Node::onEnterStage();
}

void Layer::onExitStage() {
    unregisterTouch();
    KeypadDispatcher::shared().remove(this);
    Node::onExitStage();
}

void Layer::registerTouch() {
    if (m_touchMode == TouchMode::Multi)
        TouchDispatcher::shared().addMulti(this, m_touchPriority);
    else
        TouchDispatcher::shared().add(this, m_touchPriority, m_touchMode == TouchMode::SingleSwallowing);
}

// Mode and priority are handed over at registration, so a change means leaving and registering
// anew.
void Layer::refreshTouch() {
    unregisterTouch();
    if (m_touchEnabled && isOnStage())
        registerTouch();
}

// Removes from both lists because `setTouchMode` has already stored the new mode, and the old one
// is no longer known here.
void Layer::unregisterTouch() {
    TouchDispatcher::shared().remove(this);
    TouchDispatcher::shared().removeMulti(this);
}

} // namespace engine
