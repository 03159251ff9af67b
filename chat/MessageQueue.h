#pragma once

#include <deque>
#include <mutex>
#include <optional>

/// First in, first out, for any thread. The lock is held only to add or take one message.
template <class Message>
class MessageQueue {
public:
    void push(Message message) {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
    }

    std::optional<Message> take() {
        const std::lock_guard lock(m_mutex);
        if (m_messages.empty())
            return std::nullopt;
        std::optional<Message> first = std::move(m_messages.front());
        m_messages.pop_front();
        return first;
    }

private:
    std::mutex m_mutex;
    std::deque<Message> m_messages;
};
