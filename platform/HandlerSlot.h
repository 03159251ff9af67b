#pragma once

#include <memory>

/// Base of every interface that receives the host's answers, so that a HandlerSlot notices when it is destroyed.
class HostHandler {
public:
    HostHandler() = default;
    HostHandler(const HostHandler&) {} // a copy is registered nowhere
    HostHandler& operator=(const HostHandler&) { return *this; }
    virtual ~HostHandler() = default;

private:
    template <class>
    friend class HandlerSlot;
    std::shared_ptr<char> m_lifetime = std::make_shared<char>();
};

/// A pointer to a handler that turns null when the handler is destroyed. Answers come frames after the question,
/// often when the screen that asked is gone.
template <class Handler>
class HandlerSlot {
public:
    HandlerSlot& operator=(Handler* handler) {
        m_handler = handler;
        m_lifetime = handler ? static_cast<HostHandler*>(handler)->m_lifetime : nullptr;
        return *this;
    }
    Handler* get() const { return m_lifetime.expired() ? nullptr : m_handler; }

    /// Calls an operation of the handler, if there is one.
    template <class Operation, class... Args>
    void notify(Operation operation, const Args&... args) const {
        if (Handler* handler = get())
            (handler->*operation)(args...);
    }

private:
    Handler* m_handler = nullptr;
    std::weak_ptr<char> m_lifetime;
};
