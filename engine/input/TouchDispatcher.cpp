/*
 * Turns the host's finger events into calls on registered handlers. For each finger, dispatch
 * finds or creates the Touch through track and has offer pass it to the single-touch handlers;
 * touches that nobody swallowed then go together to the multi-touch handlers. Entries are sorted
 * by priority and shared with the snapshot that a dispatch walks, so a removal takes effect in the
 * middle of it. Claims are remembered in the entry and swallowed touches in the dispatcher, until
 * the touch ends.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

/// One registration. Removal clears its handler, so that a dispatch under way passes over it.
struct TouchDispatcher::Entry {
    TouchHandler* single = nullptr;
    MultiTouchHandler* multi = nullptr;
    int priority = 0;
    bool swallows = false;
    Touches claimed{};
};

namespace {
bool holds(const Touches& touches, const Touch* touch) {
    return std::find(touches.begin(), touches.end(), touch) != touches.end();
}

bool isLast(TouchDispatcher::Phase phase) {
    return phase == TouchDispatcher::Phase::Ended || phase == TouchDispatcher::Phase::Cancelled;
}
} // namespace

TouchHandler::~TouchHandler() {
    TouchDispatcher::shared().remove(this);
}

MultiTouchHandler::~MultiTouchHandler() {
    TouchDispatcher::shared().removeMulti(this);
}

TouchDispatcher& TouchDispatcher::shared() {
    static auto* instance = new TouchDispatcher;
    return *instance;
}

void TouchDispatcher::add(TouchHandler* handler, int priority, bool swallows) {
    // The new entry starts without claims, so a handler added again hears no more of the touches
    // it had claimed.
    remove(handler);
    insert({.single = handler, .priority = priority, .swallows = swallows});
}

void TouchDispatcher::remove(TouchHandler* handler) {
    erase(handler, nullptr);
}

void TouchDispatcher::addMulti(MultiTouchHandler* handler, int priority) {
    removeMulti(handler);
    insert({.multi = handler, .priority = priority});
}

void TouchDispatcher::removeMulti(MultiTouchHandler* handler) {
    erase(nullptr, handler);
}

void TouchDispatcher::insert(Entry entry) {
    // The lower bound lies before equal priorities: among 0, 5, 5 a new 5 goes in at index 1,
    // ahead of both.
    const auto place = std::ranges::lower_bound(m_entries, entry.priority, {}, &Entry::priority);
    m_entries.insert(place, std::make_shared<Entry>(std::move(entry)));
}

void TouchDispatcher::erase(const TouchHandler* single, const MultiTouchHandler* multi) {
    const auto found = std::ranges::find_if(
        m_entries, [&](const auto& entry) { return entry->single == single && entry->multi == multi; });
    if (found != m_entries.end()) {
        (*found)->single = nullptr;
        (*found)->multi = nullptr;
        m_entries.erase(found);
    }
}

void TouchDispatcher::setEnabled(bool enabled) {
    if (!std::exchange(m_enabled, enabled) || enabled)
        return;
    cancelAll();
}

void TouchDispatcher::cancelAll() {
    // Copied out first, because track erases from m_active while the cancels are dispatched.
    std::vector<Finger> fingers;
    for (const auto& touch : m_active)
        fingers.push_back({touch->id(), touch->point()});
    dispatch(Phase::Cancelled, fingers);
}

Ref<Touch> TouchDispatcher::track(Phase phase, const Finger& finger) {
    const auto found = std::ranges::find_if(m_active, [&](const auto& touch) { return touch->id() == finger.id; });
    if (phase == Phase::Began) {
        // Refuses a second beginning for an id still in use. Only beginnings depend on m_enabled:
        // setEnabled clears it before cancelling, and those cancels must still get through.
        if (found != m_active.end() || !m_enabled)
            return nullptr;
        return m_active.emplace_back(make<Touch>(finger.id, finger.point));
    }
    if (found == m_active.end())
        return nullptr;
    // A reference of its own, as the erase below drops the one in m_active before the handlers
    // have seen the end.
    Ref<Touch> touch = *found;
    touch->moveTo(finger.point);
    if (isLast(phase))
        m_active.erase(found);
    return touch;
}

/// Gives one touch to the single-touch handlers; true when one swallowed its beginning.
bool TouchDispatcher::offer(const Entries& entries, Phase phase, Touch& touch) {
    for (const auto& entry : entries) {
        if (!entry->single)
            continue;
        if (phase == Phase::Began) {
            if (!entry->single->touchBegan(touch))
                continue;
            entry->claimed.emplace_back(&touch);
            // Later handlers never see the beginning, so they hold no claim and get no further
            // phases either.
            if (entry->swallows)
                return true;
        } else if (phase == Phase::Moved) {
            if (holds(entry->claimed, &touch))
                entry->single->touchMoved(touch);
        } else if (std::erase(entry->claimed, &touch) > 0) {
            phase == Phase::Ended ? entry->single->touchEnded(touch) : entry->single->touchCancelled(touch);
        }
    }
    return false;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Finger>& fingers) {
    const Entries entries = m_entries; // handlers added by a callback wait for the next event
    Touches open;
    for (const Finger& finger : fingers) {
        const Ref<Touch> touch = track(phase, finger);
        if (!touch)
            continue;
        if (offer(entries, phase, *touch))
            m_swallowed.push_back(touch);
        // The list decides, not the result of offer, which is true only for a beginning.
        if (!holds(m_swallowed, touch))
            open.push_back(touch);
    }
    // Must follow the loop: track has already taken ended touches out of m_active, and pruning
    // sooner would show the end of a swallowed touch to the multi-touch handlers.
    std::erase_if(m_swallowed, [this](const auto& touch) { return !holds(m_active, touch); });

    // Indexed by Phase, so both must keep the same order: Moved is 1 and picks touchesMoved.
    static constexpr void (MultiTouchHandler::*kSteps[])(const Touches&) = {
        &MultiTouchHandler::touchesBegan, &MultiTouchHandler::touchesMoved, &MultiTouchHandler::touchesEnded,
        &MultiTouchHandler::touchesCancelled};
    const auto step = kSteps[static_cast<int>(phase)];
    for (const auto& entry : entries) {
        if (entry->multi && !open.empty())
            (entry->multi->*step)(open);
    }
}

} // namespace engine
