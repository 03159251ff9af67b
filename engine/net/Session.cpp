/*
 * Drives one connection from the first request to the final news. An HTTP answer decides the
 * protocol and the WebSocket address; after that, incoming packets open the session, pass on data
 * and keep the ping cycle going. One alarm serves first as the opening deadline and then as the
 * ping timer. Every ending goes through one function, which lets only the first one count.
 */
#include "engine/net/Session.h"

#include <utility>

namespace engine::net {

// The deadline is set once and covers the request, the WebSocket and the wait for the connect
// packet. The session must already be owned by a shared_ptr, since the link gets a weak reference
// to it.
void Session::start(int openTimeoutMs) {
    m_alarm.set(openTimeoutMs, [this] { finish(News::Failed, "no answer"); });
    // Only a 0.9 server accepts this request, which is how the protocols are told apart.
    m_link = Link::open(Link::Kind::Get, m_endpoint, m_endpoint.path + "1/", weak_from_this());
}

void Session::onResponse(int status, const std::string& body) {
    constexpr int kOk = 200;
    std::string target = m_endpoint.path + "?EIO=3&transport=websocket";
    // Any status but 200, or a body that does not parse as the old handshake, leaves the protocol
    // at V1 and the target at the newer address.
    if (const auto handshake = status == kOk ? LegacyHandshake::parse(body) : std::nullopt) {
        m_protocol = Protocol::V09;
        m_pingIntervalMs = handshake->pingIntervalMs;
        target = m_endpoint.path + "1/websocket/" + handshake->sessionId;
    }
    m_link->close();
    m_link = Link::open(Link::Kind::WebSocket, m_endpoint, target, weak_from_this());
}

void Session::onText(const std::string& text) {
    Packet packet = Packet::decode(m_protocol, text);
    switch (packet.kind) {
    case Packet::Kind::Handshake: m_pingIntervalMs = packet.pingIntervalMs; break;
    case Packet::Kind::Connect:
        // Only the first connect packet opens the session; a repeated one would otherwise start a
        // second ping cycle.
        if (!std::exchange(m_open, true)) {
            report(News::Opened);
            pingLater();
        }
        break;
    case Packet::Kind::Disconnect: onEnded("the server ended the session"); break;
    case Packet::Kind::Heartbeat: m_link->send(heartbeatPacket(m_protocol)); break;
    case Packet::Kind::Pong:
        // A pong that no ping asked for is ignored, so it cannot push back the next ping.
        if (std::exchange(m_awaitingPong, false)) {
            report(News::Pong);
            pingLater();
        }
        break;
    case Packet::Kind::Message: report(News::Message, std::move(packet.data)); break;
    case Packet::Kind::Event: report(News::Event, std::move(packet.data), std::move(packet.name)); break;
    case Packet::Kind::Error:
        // Once open, an error is only news and the session goes on; before that it means the
        // connection was refused.
        if (m_open)
            report(News::Error, std::move(packet.data));
        else
            finish(News::Failed, "refused by the server");
        break;
    case Packet::Kind::Ignored: break;
    }
}

// The next ping waits for the pong, so that whoever times an unanswered ping is not restarted by a new one.
void Session::pingLater() {
    m_alarm.set(m_pingIntervalMs, [this] {
        m_awaitingPong = true;
        m_link->send(pingPacket(m_protocol, ++m_pings));
        report(News::Ping);
    });
}

void Session::sendEvent(const std::string& framedEvent) {
    if (m_link)
        m_link->send(eventPacket(m_protocol, framedEvent));
}

// No disconnect packet: newer servers would act on it before the events that came just ahead of it.
void Session::stop() {
    finish(News::Closed, {});
}

void Session::onEnded(const std::string& reason) {
    finish(m_open ? News::Closed : News::Failed, reason);
}

void Session::finish(News kind, const std::string& reason) {
    if (!m_link)
        return;
    // The link is cleared before it is closed, so an ending reported during the close finds null
    // and returns.
    std::exchange(m_link, nullptr)->close();
    m_alarm.cancel();
    report(kind, reason);
}

void Session::report(News kind, std::string data, std::string name) {
    m_report({kind, m_protocol, std::move(name), std::move(data)});
}

} // namespace engine::net
