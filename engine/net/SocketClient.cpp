/*
 * Joins the engine thread's client to the network thread's session. Calls travel to the session as
 * posted tasks, and its news comes back through the scheduler to be turned into delegate calls and
 * subscriber events. The session's reporter holds the client only weakly, so news for a client
 * that is gone is dropped. The atomic state decides what still gets through: leaving Open silences
 * ordinary events at once, even those already queued.
 */
#include "engine/net/SocketClient.h"

#include "engine/core/Scheduler.h"
#include "engine/net/Session.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine::net {

namespace {
using News = SessionNews::Kind;

/// How much of the server's talk may wait for the engine thread, which stands still in the background. The rest is
/// dropped.
constexpr size_t kBacklogBytes = 1024 * 1024;
// A flat charge for each entry, so that a flood of tiny events fills the backlog too: at most 2048
// fit, however short they are.
constexpr size_t kBytesPerEntry = 512;

// News about the connection's state costs nothing and so always gets through, even when the
// backlog is full. An event with a 3-byte name and 85 bytes of data costs 600.
size_t backlogCost(const SessionNews& news) {
    const bool droppable = news.kind == News::Event || news.kind == News::Message || news.kind == News::Error;
    return droppable ? kBytesPerEntry + news.name.size() + news.data.size() : 0;
}

/// A server must not be able to pass its events off as the client's own.
bool isReserved(const std::string& event) {
    return event == "open" || event == "close" || event == "error" || event == "ping" || event == "pong";
}
} // namespace

std::shared_ptr<SocketClient> SocketClient::connect(const std::string& url, SocketDelegate& delegate,
                                                    EventFraming& framing, int openTimeoutMs) {
    const auto endpoint = Endpoint::parse(url);
    if (!endpoint)
        return nullptr;
    const std::shared_ptr<SocketClient> client(new SocketClient(delegate, framing));
    // Shared by the reporter and the queued tasks, so the count does not depend on the client's
    // lifetime.
    const auto backlog = std::make_shared<std::atomic<size_t>>(0);
    client->m_session =
        std::make_shared<Session>(*endpoint, [weak = std::weak_ptr(client), backlog](SessionNews news) {
            const size_t cost = backlogCost(news);
            // Only the reporter adds to the count, while the engine thread just subtracts, so the
            // sum cannot pass the limit between this check and the addition.
            if (*backlog + cost > kBacklogBytes)
                return;
            *backlog += cost;
            Scheduler::shared().post([weak, backlog, cost, news = std::move(news)] {
                *backlog -= cost;
                // The lock keeps the client alive until delivery ends, even if a handler lets go
                // of the last outside reference.
                if (const auto alive = weak.lock())
                    alive->deliver(news);
            });
        });
    NetThread::shared().post([session = client->m_session, openTimeoutMs] { session->start(openTimeoutMs); });
    return client;
}

void SocketClient::trustCertificates(const std::string& file) {
    NetThread::shared().post([file] { Link::trust(file); });
}

SocketClient::~SocketClient() {
    // The task takes over the session and keeps it alive until it has stopped.
    NetThread::shared().post([session = std::move(m_session)] { session->stop(); });
}

void SocketClient::on(const std::string& event, SocketSubscriber* target, SocketSubscriber::Handler handler) {
    // Subscribing the same triple again moves it to the end instead of making it fire twice.
    off(event, target, handler);
    // The target is kept as a plain pointer, so it must be unsubscribed before it is destroyed.
    m_subscriptions.push_back({event, target, handler});
}

void SocketClient::off(const std::string& event, SocketSubscriber* target, SocketSubscriber::Handler handler) {
    std::erase(m_subscriptions, Subscription{event, target, handler});
}

void SocketClient::emit(const std::string& event, const std::string& body) {
    if (!isOpen())
        return;
    // Servers hang up on a message that is not valid UTF-8.
    std::string framed = encodeUtf8(decodeUtf8(m_framing.frame(event, body)));
    if (!framed.empty())
        NetThread::shared().post([session = m_session, framed = std::move(framed)] { session->sendEvent(framed); });
}

void SocketClient::disconnect() {
    // The state changes here rather than when the session has stopped, and only the first call
    // posts a stop.
    if (m_state.exchange(State::Ending) != State::Ending)
        NetThread::shared().post([session = m_session] { session->stop(); });
}

void SocketClient::deliver(const SessionNews& news) {
    if (news.kind == News::Closed || news.kind == News::Failed) {
        // A failure that arrives after `disconnect` counts as a close: the old state is already
        // Ending, so `failed` is false.
        const bool failed = m_state.exchange(State::Ending) != State::Ending && news.kind == News::Failed;
        fire(failed ? "error" : "close", news.data);
        return failed ? m_delegate.onFailed(this, news.data) : m_delegate.onClosed(this);
    }
    // Fails if `disconnect` came first; the news then falls through to the `isOpen` check and is
    // dropped.
    if (State expected = State::Connecting;
        news.kind == News::Opened && m_state.compare_exchange_strong(expected, State::Open)) {
        // The framing must learn the version before any callback runs, since a callback may emit
        // at once.
        m_framing.onHandshake(static_cast<int>(news.protocol));
        m_delegate.onConnect(this);
        m_delegate.onOpened(this);
        return fire("open");
    }
    if (!isOpen())
        return;
    if (news.kind == News::Ping) {
        fire("ping");
    } else if (news.kind == News::Pong) {
        fire("pong");
    } else if (news.kind == News::Error) {
        fire("error", news.data);
    } else if (news.kind == News::Message) {
        m_delegate.onMessage(this, news.data);
    } else if (news.kind == News::Event && !isReserved(news.name)) {
        m_delegate.onEventToScript(this, news.name, news.data);
        fire(news.name, news.data);
    }
}

void SocketClient::fire(const std::string& event, const std::string& data) {
    // A handler may unsubscribe itself or others.
    for (const Subscription& entry : std::vector(m_subscriptions)) {
        // The loop runs over a copy, so each entry is looked up again: if the first handler
        // removes the second, the second is not called. Entries added meanwhile wait for the next
        // event.
        if (entry.event == event && std::ranges::count(m_subscriptions, entry) > 0)
            (entry.target->*entry.handler)(this, event, data);
    }
}

} // namespace engine::net
