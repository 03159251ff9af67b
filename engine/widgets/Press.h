#pragma once

#include "engine/input/Touch.h"

namespace engine {

class MenuItem;
class Node;

/// Follows one finger from coming down on an item to activating it. There is one press at a time in the whole game:
/// a touch never presses two items, and a second finger takes over from the first.
class Press {
public:
    /// How far a finger may wander in x or y and still be tapping rather than dragging.
    static constexpr float kDragDistance = 30;

    /// `owner` is the node that takes the touches; a press ends when one of its ancestors is dragged.
    explicit Press(const Node& owner) : m_owner(owner) {}
    ~Press();

    static bool isDrag(const Touch& touch);

    /// Each takes the item under the finger, or null. `begin` tells whether the touch is claimed.
    bool begin(Touch& touch, MenuItem* item);
    void move(const Touch& touch, MenuItem* item);
    void end(const Touch& touch, MenuItem* item);
    void cancel();
    bool isActive() const { return m_touch; }
    bool follows(const Touch& touch) const { return m_touch == &touch; }

private:
    bool isInScrollingView() const;
    void hover(MenuItem* item);

    const Node& m_owner;
    Ref<Touch> m_touch;
    /// Held unless it is the owner, which would then never be freed.
    MenuItem* m_item = nullptr;
    Ref<Object> m_hold;
};

} // namespace engine
