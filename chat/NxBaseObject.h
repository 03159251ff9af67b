#pragma once

#include <atomic>
#include <cstdint>

/// One word of flags, whose bits each derived class names for itself. Every change is atomic.
class NxBaseObject {
public:
    static constexpr uint32_t kAllFlags = ~0u;

    virtual ~NxBaseObject() = default;

    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    /// Gives whether it was set before.
    bool setFlag(uint32_t flag, bool on = true) {
        return ((on ? m_flags.fetch_or(flag) : m_flags.fetch_and(~flag)) & flag) != 0;
    }
    bool clearFlag(uint32_t flag) { return setFlag(flag, false); }

private:
    std::atomic<uint32_t> m_flags = 0;
};
