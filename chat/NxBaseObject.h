#pragma once

#include <cstdint>

/// One word of flags, whose bits each derived class names for itself.
class NxBaseObject {
public:
    virtual ~NxBaseObject() = default;

    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    void setFlag(uint32_t flag, bool on = true) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

private:
    uint32_t m_flags = 0;
};
