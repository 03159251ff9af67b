#pragma once

#include "engine/net/Endpoint.h"

#include <cstdint>
#include <deque>
#include <memory>

struct lws;
struct lws_protocols;

namespace engine::net {

/// One connection of the network thread: an HTTP GET or a WebSocket. A secure one verifies the server's certificate
/// and name. It keeps itself alive until it has ended.
class Link {
public:
    enum class Kind { Get, WebSocket };

    /// Hears from a link, never from inside a call to it, and no more once the link was closed.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The body is read only for status 200.
        virtual void onResponse(int status, const std::string& body) = 0;
        /// A whole text message. Binary and oversized ones are dropped.
        virtual void onText(const std::string& text) = 0;
        virtual void onEnded(const std::string& reason) = 0;
    };

    static std::shared_ptr<Link> open(Kind kind, const Endpoint& endpoint, const std::string& target,
                                      std::weak_ptr<Listener> listener);
    void send(const std::string& text);
    /// What was sent before still goes out, if the peer takes it within a few seconds.
    void close();

    /// Also trusts the certificates of a PEM file.
    static void trust(const std::string& file);
    static const lws_protocols* protocols();

private:
    struct Callbacks;

    template <class Call>
    void tell(Call call);
    void receive(const char* bytes, size_t count);
    void respond();
    /// False when the connection is to end.
    bool write();
    void end(const std::string& reason);

    uintptr_t m_id = 0;
    Kind m_kind = Kind::Get;
    lws* m_socket = nullptr;
    std::weak_ptr<Listener> m_listener;
    std::deque<std::string> m_outgoing;
    std::string m_incoming;
    int m_status = 0;
    bool m_established = false, m_oversized = false, m_closing = false;
};

} // namespace engine::net
