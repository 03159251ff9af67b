#pragma once

#include "engine/input/Touch.h"

#include <memory>

namespace engine {

/// Hands touches to the handlers: lower priorities first, and among equals the one added last. Handlers may be
/// added and removed from inside a callback. One that is removed hears no more of its touches, not even a cancel.
class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Finger {
        int id;
        Vec2 point;
    };

    static TouchDispatcher& shared();

    /// Adding a handler again registers it anew. A swallowing handler hides the touches it claims from later ones.
    void add(TouchHandler* handler, int priority, bool swallows);
    void remove(TouchHandler* handler);
    void addMulti(MultiTouchHandler* handler, int priority);
    void removeMulti(MultiTouchHandler* handler);

    /// Switching off cancels the touches under way.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// One event from the host, in design points.
    void dispatch(Phase phase, const std::vector<Finger>& fingers);
    void cancelAll();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void insert(Entry entry);
    void erase(const TouchHandler* single, const MultiTouchHandler* multi);
    Ref<Touch> track(Phase phase, const Finger& finger);
    static bool offer(const Entries& entries, Phase phase, Touch& touch);

    Entries m_entries;
    Touches m_active, m_swallowed;
    bool m_enabled = true;
};

} // namespace engine
