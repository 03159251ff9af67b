#pragma once

#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size that can take touches and the back key while it is on the stage. Both are off at
/// first.
class Layer : public Node,
              public Touchable,
              public Keypadable,
              public TouchHandler,
              public MultiTouchHandler,
              public KeypadHandler {
public:
    /// Which handler the layer is: `touchesBegan`… for all fingers at once, or `touchBegan`… for each.
    enum class TouchMode { Multi, Single, SingleSwallowing };

    Layer();

    bool isTouchEnabled() const override { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) override;
    bool isKeypadEnabled() const override { return m_keypadEnabled; }
    void setKeypadEnabled(bool enabled) override;
    /// Lower is asked first.
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    void setTouchMode(TouchMode mode);

    void onEnterStage() override;
    void onExitStage() override;

protected:
    /// Registers with the touch dispatcher by mode and priority.
    virtual void registerTouch();

private:
    void refreshTouch();
    void unregisterTouch();

    TouchMode m_touchMode = TouchMode::Multi;
    int m_touchPriority = 0;
    bool m_touchEnabled = false, m_keypadEnabled = false;
};

} // namespace engine
