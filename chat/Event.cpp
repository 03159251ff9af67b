/*
 * Guards a flag with a mutex and a condition variable. `Set` wakes one waiter, and with auto-reset
 * on, a returning wait lowers the flag again.
 */
#include "chat/Event.h"

#include <cerrno>

void Event::Set() {
    const std::lock_guard lock(m_mutex);
    m_state = true;
    m_condition.notify_one();
}

void Event::Reset() {
    const std::lock_guard lock(m_mutex);
    m_state = false;
}

int Event::Wait(int ms) {
    std::unique_lock lock(m_mutex);
    int result = 0;
    if (ms == kForever)
        m_condition.wait(lock, [this] { return m_state; });
    else if (m_condition.wait_for(lock, std::chrono::milliseconds(ms)) == std::cv_status::timeout)
        result = ETIMEDOUT;
    // This runs after a timeout too, so a `Set` made before a timed sleep is used up by it.
    if (m_autoReset)
        m_state = false;
    return result;
}

bool Event::WaitUntilSet(int ms) {
    std::unique_lock lock(m_mutex);
    const bool set = m_condition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_state; });
    if (m_autoReset)
        m_state = false;
    return set;
}

void Event::SetAutoReset(bool autoReset) {
    const std::lock_guard lock(m_mutex);
    m_autoReset = autoReset;
}
