/*
 * Runs named callbacks from a frame clock. A Timer is shared by its owner's Timers list and the
 * scheduler's own list; cancelling sets its ended flag, and a tick lets go of ended timers once
 * all phases have run. Tasks from other threads wait in a mutex-guarded queue that the tick takes
 * at its start.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <mutex>

namespace engine {

struct Timer {
    std::function<void(float)> callback;
    Scheduler::Phase phase = Scheduler::Phase::Timed;
    double remaining = 0;
    double interval = 0;
    bool repeats = true;

    std::string name{};
    Object* owner = nullptr;
    bool paused = false;
    bool ended = false;
};

namespace {
// Sixty frames of 1/60 s must count as a full second despite rounding.
constexpr double kTolerance = 1e-5;

std::mutex g_postedMutex;
// Never destroyed: other threads may still post while the process exits.
auto& g_posted = *new std::vector<std::function<void()>>;

std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(g_postedMutex);
    return std::exchange(g_posted, {});
}

void advance(Timer& timer, float dt) {
    timer.remaining -= dt;
    if (timer.remaining > kTolerance)
        return;
    // Overshoot shortens the next wait: with 1 s left, an interval of 1 s and a frame of 1.25 s,
    // -0.25 becomes 0.75. After a 3 s frame the sum is -1, cut to 0, so at most one missed call
    // follows, on the next tick.
    timer.remaining = std::max(0.0, timer.remaining + timer.interval);
    // Set before the call, since afterwards it would overwrite a cancel made inside the callback.
    timer.ended = !timer.repeats;
    const Ref<Object> keepAlive = timer.owner;
    timer.callback(dt);
}
} // namespace

Scheduler& Scheduler::shared() {
    static auto* instance = new Scheduler;
    return *instance;
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(g_postedMutex);
    g_posted.push_back(std::move(task));
}

void Scheduler::tick(float dt) {
    for (const auto& task : takePosted())
        task();

    // Counted after the posted tasks, so timers they add already run in this tick; those added by
    // callbacks lie past the count.
    const size_t count = m_timers.size();
    for (const Phase phase : {Phase::Actions, Phase::Steps, Phase::Timed}) {
        for (size_t i = 0; i < count; ++i) {
            Timer& timer = *m_timers[i];
            if (timer.phase == phase && !timer.ended && !timer.paused)
                advance(timer, dt);
        }
    }
    // Callbacks may own objects whose destructors schedule, so they are dropped outside the erasing.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (m_timers[i]->ended)
            m_timers[i]->callback = nullptr;
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->callback; });
}

void Timers::everyFrame(const std::string& name, std::function<void(float)> step, Scheduler::Phase phase) {
    add(name, {.callback = std::move(step), .phase = phase});
}

void Timers::every(const std::string& name, float interval, std::function<void()> callback, float delay) {
    add(name, {.callback = [callback = std::move(callback)](float) { callback(); },
               .remaining = delay > 0 ? delay : interval,
               .interval = interval});
}

void Timers::once(const std::string& name, float delay, std::function<void()> callback) {
    add(name, {.callback = [callback = std::move(callback)](float) { callback(); },
               .remaining = delay,
               .repeats = false});
}

void Timers::add(const std::string& name, Timer timer) {
    cancel(name);
    // Runs after the cancel so that a replaced timer leaves as well; the scheduler still holds it,
    // even if its callback is the one running now.
    std::erase_if(m_timers, [](const auto& held) { return held->ended; });
    timer.name = name;
    timer.owner = m_owner;
    timer.paused = m_paused;
    m_timers.push_back(std::make_shared<Timer>(std::move(timer)));
    Scheduler::shared().m_timers.push_back(m_timers.back());
}

void Timers::cancel(const std::string& name) {
    for (const auto& timer : m_timers)
        timer->ended |= !name.empty() && timer->name == name;
}

void Timers::cancelAll() {
    // The flag is what stops them: the scheduler keeps its own pointers after this list is
    // cleared.
    for (const auto& timer : m_timers)
        timer->ended = true;
    m_timers.clear();
}

bool Timers::has(const std::string& name) const {
    return std::ranges::any_of(m_timers, [&](const auto& timer) { return !timer->ended && timer->name == name; });
}

void Timers::setPaused(bool paused) {
    m_paused = paused;
    for (const auto& timer : m_timers)
        timer->paused = paused;
}

} // namespace engine
