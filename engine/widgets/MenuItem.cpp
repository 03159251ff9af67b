/*
 * Runs a button's selector, answers hit tests and, outside a menu, takes the button's own touches.
 * The touch callbacks give Press either the item itself or null, and Press answers through
 * setPressed and activate. Stage changes and new touch settings all end in refreshTouch, which
 * drops the press and renews the registration with the dispatcher.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::setSelector(std::string name, Selector selector) {
    m_selectorName = std::move(name);
    m_selector = std::move(selector);
}

void MenuItem::activate() {
    if (!m_enabled)
        return;
    log::debug("button", "%s %d", m_selectorName.c_str(), tag());
    // The selector may remove the button from its parent, so this reference keeps it alive until
    // the call returns.
    const Ref<Node> keep = this;
    if (const Selector selector = m_selector) // a copy, since it may replace itself
        selector(this);
    else if (!m_selectorName.empty())
        log::warning("button", "Nothing answers to the selector %s", m_selectorName.c_str());
}

void MenuItem::setEnabled(bool enabled) {
    // Disabling in mid-press leaves the press running, but isHit then fails, so lifting the finger
    // activates nothing.
    if (std::exchange(m_enabled, enabled) != enabled)
        onStateChanged();
}

void MenuItem::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed)
        onStateChanged();
}

bool MenuItem::isHit(Vec2 point) const {
    if (!m_enabled || !isShown())
        return false;
    const Vec2 local = toLocal(point);
    return localBounds().contains(local) && !checkClipped(local);
}

void MenuItem::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        refreshTouch();
}

void MenuItem::setTouchPriority(int priority) {
    m_priority = priority;
    refreshTouch();
}

bool MenuItem::touchBegan(Touch& touch) {
    return m_press.begin(touch, itemUnder(touch));
}

void MenuItem::touchMoved(Touch& touch) {
    m_press.move(touch, itemUnder(touch));
}

void MenuItem::touchEnded(Touch& touch) {
    m_press.end(touch, itemUnder(touch));
}

void MenuItem::touchCancelled(Touch& touch) {
    if (m_press.follows(touch))
        m_press.cancel();
}

void MenuItem::onEnterStage() {
    Node::onEnterStage();
    refreshTouch();
}

void MenuItem::onExitStage() {
    Node::onExitStage();
    refreshTouch();
}

bool MenuItem::isInMenu() const {
    return dynamic_cast<const Menu*>(getParent()) != nullptr;
}

MenuItem* MenuItem::itemUnder(const Touch& touch) {
    // This runs before Press sees the move or the end, since arguments are evaluated first. Press
    // then no longer follows the touch, so lifting the finger after a drag activates nothing.
    if (yieldsToDrags() && m_press.follows(touch) && Press::isDrag(touch))
        m_press.cancel();
    return isHit(touch.point()) ? this : nullptr;
}

// An item inside a menu counts as not touch-enabled and is removed here, which leaves its touches
// to the menu.
void MenuItem::refreshTouch() {
    m_press.cancel();
    if (isOnStage() && isTouchEnabled())
        TouchDispatcher::shared().add(this, m_priority, !yieldsToDrags());
    else
        TouchDispatcher::shared().remove(this);
}

} // namespace engine
