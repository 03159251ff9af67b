#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

/// One finger from down to up: the same object in every phase. Points are world coordinates.
class Touch : public Object {
public:
    Touch(int id, Vec2 point) : m_id(id), m_point(point), m_previous(point), m_start(point) {}

    int id() const { return m_id; }
    Vec2 point() const { return m_point; }
    Vec2 previousPoint() const { return m_previous; }
    Vec2 startPoint() const { return m_start; }
    void moveTo(Vec2 point) { m_previous = std::exchange(m_point, point); }

private:
    int m_id;
    Vec2 m_point, m_previous, m_start;
};

using Touches = std::vector<Ref<Touch>>;

/// Is offered each new touch, and follows those that it claims. Unregisters when destroyed.
class TouchHandler {
public:
    virtual ~TouchHandler();
    /// True claims the touch.
    virtual bool touchBegan(Touch&) { return false; }
    virtual void touchMoved(Touch&) {}
    virtual void touchEnded(Touch&) {}
    virtual void touchCancelled(Touch&) {}
};

/// Gets, after all single-touch handlers, the touches of an event that nobody swallowed. Unregisters when
/// destroyed.
class MultiTouchHandler {
public:
    virtual ~MultiTouchHandler();
    virtual void touchesBegan(const Touches&) {}
    virtual void touchesMoved(const Touches&) {}
    virtual void touchesEnded(const Touches&) {}
    virtual void touchesCancelled(const Touches&) {}
};

/// A node whose touch input can be switched.
class Touchable {
public:
    virtual ~Touchable() = default;
    virtual bool isTouchEnabled() const = 0;
    virtual void setTouchEnabled(bool enabled) = 0;
};

} // namespace engine
