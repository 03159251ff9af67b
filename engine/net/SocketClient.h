#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

class Session;
class SocketClient;
struct SessionNews;

/// Hears about the life of a client. A client ends with exactly one `onClosed` or `onFailed`.
class SocketDelegate {
public:
    virtual ~SocketDelegate() = default;
    virtual void onConnect(SocketClient* /*client*/) {}
    /// A plain message, which only protocol 0.9 has.
    virtual void onMessage(SocketClient* /*client*/, const std::string& /*text*/) {}
    virtual void onClosed(SocketClient* client) = 0;
    /// It never opened.
    virtual void onFailed(SocketClient* client, const std::string& reason) = 0;
    /// Every event of the server, subscribed or not.
    virtual void onEventToScript(SocketClient* /*client*/, const std::string& /*event*/,
                                 const std::string& /*data*/) {}
    virtual void onOpened(SocketClient* client) = 0;
};

/// Turns an event and its body into the JSON of a protocol version: 0 for 0.9, 1 for 1.x and later.
class EventFraming {
public:
    virtual ~EventFraming() = default;
    virtual void onHandshake(int version) = 0;
    virtual std::string frame(const std::string& event, const std::string& body) = 0;
};

/// Base of whatever subscribes to a client's events.
class SocketSubscriber {
public:
    using Handler = void (SocketSubscriber::*)(SocketClient* client, const std::string& event,
                                               const std::string& data);
};

/// One Socket.IO connection over WebSocket. Besides the server's events, whose data is JSON text, it fires "open",
/// "close", "error", "ping" and "pong". Everything happens on the engine thread, and never inside a call to it;
/// `isOpen` and `disconnect` may be called from any thread. Letting go of it disconnects in silence.
class SocketClient {
public:
    static constexpr int kOpenTimeoutMs = 15'000;

    /// Null when the URL is not a "ws://" or "wss://" one. The delegate and the framing must outlive the client.
    static std::shared_ptr<SocketClient> connect(const std::string& url, SocketDelegate& delegate,
                                                 EventFraming& framing, int openTimeoutMs = kOpenTimeoutMs);
    /// Trusts the certificates of a PEM file besides the system's, for the rest of the run.
    static void trustCertificates(const std::string& file);
    ~SocketClient();

    void on(const std::string& event, SocketSubscriber* target, SocketSubscriber::Handler handler);
    void off(const std::string& event, SocketSubscriber* target, SocketSubscriber::Handler handler);
    /// Dropped unless it is open.
    void emit(const std::string& event, const std::string& body);
    /// From now on only "close" and `onClosed` follow.
    void disconnect();
    bool isOpen() const { return m_state == State::Open; }

private:
    enum class State { Connecting, Open, Ending };
    struct Subscription {
        std::string event;
        SocketSubscriber* target;
        SocketSubscriber::Handler handler;
        bool operator==(const Subscription&) const = default;
    };

    SocketClient(SocketDelegate& delegate, EventFraming& framing) : m_delegate(delegate), m_framing(framing) {}
    void deliver(const SessionNews& news);
    void fire(const std::string& event, const std::string& data = {});

    SocketDelegate& m_delegate;
    EventFraming& m_framing;
    std::shared_ptr<Session> m_session; ///< Used on the network thread only.
    std::atomic<State> m_state = State::Connecting;
    std::vector<Subscription> m_subscriptions;
};

} // namespace engine::net
