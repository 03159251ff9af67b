// Actions and timers.
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {
constexpr const char* kActionTimer = "actions";
constexpr const char* kUpdateTimer = "update";
} // namespace

void Node::run(Ref<Action> action, int tag) {
    if (!action)
        return;
    // Listed before it starts, so `hasAction` already finds it from within `start`.
    m_actions.push_back(std::make_shared<ActionRun>(ActionRun{*this, action, tag}));
    // One timer serves all the node's actions; it is created with the first and cancelled when the
    // list runs empty.
    if (!m_actionTimer.has(kActionTimer))
        m_actionTimer.everyFrame(
            kActionTimer, [this](float dt) { advanceActions(dt); }, Scheduler::Phase::Actions);
    action->start(*this);
}

void Node::advanceActions(float dt) {
    // Walks a copy, because an action may start or stop others while advancing. The shared
    // pointers keep each run alive, and newly started ones wait for the next pass.
    for (const auto& running : std::vector(m_actions)) {
        if (!running->stopped && running->action->advance(*running, dt))
            running->stopped = true;
    }
    std::erase_if(m_actions, [](const auto& running) { return running->stopped; });
    if (m_actions.empty())
        m_actionTimer.cancelAll();
}

void Node::stopAction(int tag) {
    // Only marks the run; `advanceActions` erases it later, which is why the queries skip stopped
    // ones.
    for (const auto& running : m_actions)
        running->stopped |= running->tag == tag;
}

void Node::stopActions() {
    m_actionTimer.cancelAll();
    // The flag still matters after the list is emptied: a pass under way holds its own copy and
    // checks it.
    for (const auto& running : std::exchange(m_actions, {}))
        running->stopped = true;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions,
                               [tag](const auto& running) { return !running->stopped && running->tag == tag; });
}

size_t Node::actionCount() const {
    return std::ranges::count_if(m_actions, [](const auto& running) { return !running->stopped; });
}

void Node::startUpdates() {
    // Repeated calls keep the existing timer, so `update` is not called twice a frame.
    if (!m_timers.has(kUpdateTimer))
        m_timers.everyFrame(kUpdateTimer, [this](float dt) { update(dt); });
}

void Node::stopUpdates() {
    m_timers.cancel(kUpdateTimer);
}

void Node::setPaused(bool paused) {
    m_timers.setPaused(paused);
    m_actionTimer.setPaused(paused);
}

} // namespace engine
