#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct lws_context;

namespace engine::net {

/// The thread that does all networking, with the one libwebsockets context of the process (TLS contexts side by
/// side disturb each other). It starts on first use and is never waited for, since it may be stuck in a name
/// lookup.
class NetThread {
public:
    static NetThread& shared();

    /// Runs `task` on this thread, outside any callback of the library. The only operation for other threads.
    void post(std::function<void()> task);
    /// Null when the library could not start.
    lws_context* context() const { return m_context; }

private:
    NetThread();
    void run();

    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
    lws_context* m_context = nullptr;
};

/// A one-shot timer in real time, for use on the network thread. It ends with its owner.
class Alarm {
public:
    Alarm();
    ~Alarm();

    /// Replaces what was set before. The callback may destroy the alarm.
    void set(int ms, std::function<void()> callback);
    void cancel();

private:
    struct Entry;
    std::unique_ptr<Entry> m_entry;
    std::function<void()> m_callback;
};

} // namespace engine::net
