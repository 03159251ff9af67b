#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
struct Timer;

/// Runs all timers once a frame. Within a frame actions go first, then per-frame steps, then timed callbacks; each
/// group in the order of scheduling. What is scheduled during a frame first runs in the next.
class Scheduler {
public:
    enum class Phase { Actions, Steps, Timed };

    static Scheduler& shared();
    void tick(float dt);
    /// Runs `task` on the engine thread at the start of the next tick. The only operation for other threads.
    void post(std::function<void()> task);

private:
    friend class Timers;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

/// The timers of one owner, by name; they end with it. Scheduling under a name in use replaces that timer, except
/// that an empty name never matches. Any timer, or the owner, may be removed from inside a callback.
class Timers {
public:
    /// `owner`, when given, is kept alive while a callback runs.
    explicit Timers(Object* owner = nullptr, bool paused = false) : m_owner(owner), m_paused(paused) {}
    ~Timers() { cancelAll(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Calls `step` with the frame time on every frame.
    void everyFrame(const std::string& name, std::function<void(float)> step,
                    Scheduler::Phase phase = Scheduler::Phase::Steps);
    /// Calls `callback` each `interval` seconds, at most once a frame; first after `delay` when that is positive.
    void every(const std::string& name, float interval, std::function<void()> callback, float delay = 0);
    void once(const std::string& name, float delay, std::function<void()> callback);

    void cancel(const std::string& name);
    void cancelAll();
    bool has(const std::string& name) const;
    /// Paused timers do not count time.
    void setPaused(bool paused);

private:
    void add(const std::string& name, Timer timer);

    Object* m_owner;
    bool m_paused;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine
