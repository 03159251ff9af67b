#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Press.h"

namespace engine {

/// What a button does; it receives the button.
using Selector = std::function<void(Node* sender)>;

/// A rectangle that can be tapped, anchored at its centre. As a child of a `Menu` it leaves its touches to that
/// menu; anywhere else it takes them itself.
class MenuItem : public Node, public Touchable, public TouchHandler {
public:
    static constexpr int kDefaultPriority = -128;

    MenuItem();

    /// The name is how scripts and logs know the button.
    void setSelector(std::string name, Selector selector);
    const std::string& selectorName() const { return m_selectorName; }
    /// Does what a tap does; nothing while disabled.
    virtual void activate();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    /// Whether a finger at this world point is on it, and it is enabled, shown and not clipped there.
    bool isHit(Vec2 point) const;

    // --- Its own touches, outside a menu

    bool isTouchEnabled() const override { return m_touchEnabled && !isInMenu(); }
    void setTouchEnabled(bool enabled) override;
    int touchPriority() const { return m_priority; }
    void setTouchPriority(int priority);
    void cancelTouch() { m_press.cancel(); }

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    void onEnterStage() override;
    void onExitStage() override;

protected:
    /// Called when it has been pressed, released, enabled or disabled.
    virtual void onStateChanged() {}
    /// Whether it shares its touches with the view beneath, and gives up a press when the finger drags.
    virtual bool yieldsToDrags() const { return false; }

private:
    bool isInMenu() const;
    MenuItem* itemUnder(const Touch& touch);
    void refreshTouch();

    std::string m_selectorName;
    Selector m_selector;
    Press m_press{*this};
    int m_priority = kDefaultPriority;
    bool m_enabled = true, m_pressed = false, m_touchEnabled = true;
};

} // namespace engine
