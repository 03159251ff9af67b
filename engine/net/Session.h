#pragma once

#include "engine/net/Link.h"
#include "engine/net/NetThread.h"
#include "engine/net/Packet.h"

namespace engine::net {

/// What a session reports to its client. `Closed` or `Failed` comes once, and last.
struct SessionNews {
    enum class Kind { Opened, Ping, Pong, Message, Event, Error, Closed, Failed };

    Kind kind;
    Protocol protocol;
    std::string name, data;
};

/// The network thread's half of a Socket.IO client: finds out the protocol, shakes hands and keeps the heartbeat.
class Session : public Link::Listener, public std::enable_shared_from_this<Session> {
public:
    using Reporter = std::function<void(SessionNews)>;

    Session(Endpoint endpoint, Reporter report) : m_endpoint(std::move(endpoint)), m_report(std::move(report)) {}

    void start(int openTimeoutMs);
    void sendEvent(const std::string& framedEvent);
    void stop();

private:
    using News = SessionNews::Kind;

    void onResponse(int status, const std::string& body) override;
    void onText(const std::string& text) override;
    void onEnded(const std::string& reason) override;
    void pingLater();
    void report(News kind, std::string data = {}, std::string name = {});
    void finish(News kind, const std::string& reason);

    const Endpoint m_endpoint;
    const Reporter m_report;
    std::shared_ptr<Link> m_link; ///< Null once finished.
    Alarm m_alarm;                ///< The deadline for opening, then the next ping.
    Protocol m_protocol = Protocol::V1;
    int m_pingIntervalMs = Packet::kLongestPingIntervalMs;
    unsigned m_pings = 0;
    bool m_open = false, m_awaitingPong = false;
};

} // namespace engine::net
