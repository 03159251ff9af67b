#pragma once

#include "engine/input/TouchDispatcher.h"

#include <functional>
#include <map>

/// Passes the window's touches on as a phone would: with at most one move of a finger in a frame. A mouse reports
/// up to a thousand a second, and a frame's worth arriving in one instant would make the slowest drag a full fling.
class TouchFeed {
public:
    using Phase = engine::TouchDispatcher::Phase;
    using Receiver = std::function<void(Phase phase, engine::Vec2 point, int finger)>;

    /// One feed serves one frame.
    explicit TouchFeed(Receiver receiver) : m_receiver(std::move(receiver)) {}
    TouchFeed(const TouchFeed&) = delete;
    ~TouchFeed() { passMovesOn(); }

    void add(Phase phase, engine::Vec2 point, int finger = 0);

private:
    void passMovesOn();

    Receiver m_receiver;
    /// Where each finger that has moved is now.
    std::map<int, engine::Vec2> m_moves;
};
