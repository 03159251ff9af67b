#pragma once

#include <condition_variable>
#include <mutex>

/// A flag that threads can wait on.
class Event {
public:
    static constexpr int kForever = -1;

    explicit Event(bool state = false, bool autoReset = false) : m_state(state), m_autoReset(autoReset) {}

    void Set();
    void Reset();
    /// With `kForever`, waits until it is set. Otherwise it sleeps, even when already set, and only a `Set` during
    /// the sleep cuts that short. Gives 0, or ETIMEDOUT.
    int Wait(int ms);
    /// Unlike a timed `Wait`, cannot miss a `Set` that came first. False when the time ran out.
    bool WaitUntilSet(int ms);
    void SetAutoReset(bool autoReset);

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_state, m_autoReset;
};
