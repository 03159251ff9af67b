/*
 * Runs HTTP and WebSocket connections on libwebsockets. `open` enters a link in a map and gives
 * the library its id; `Callbacks` finds the link again and passes events to `receive`, `respond`,
 * `write` and `end`. Results reach the listener as tasks posted by `tell`, and `end` takes the
 * link out of the map. The map and the links have no lock, so all of this belongs on the network
 * thread.
 */
#include "engine/net/Link.h"

#include "engine/net/NetThread.h"

#include <algorithm>
#include <libwebsockets.h>
#include <map>
#include <utility>

namespace engine::net {

namespace {
constexpr size_t kLongestMessage = 256 * 1024;
/// Bounds what piles up for a peer that does not read.
constexpr size_t kMostOutgoing = 1024;
constexpr size_t kReadSize = 4096;
constexpr int kFlushSeconds = 10;
constexpr int kGoOn = 0, kHangUp = -1;
constexpr const char* kProtocolName = "link";

SSL_CTX* g_tls = nullptr;

/// The library knows a link only by its id, so that a late callback finds nothing instead of a dangling pointer.
std::map<uintptr_t, std::shared_ptr<Link>>& liveLinks() {
    // Never destroyed, since the detached network thread may still run while the process exits.
    static auto* links = new std::map<uintptr_t, std::shared_ptr<Link>>;
    return *links;
}
} // namespace

template <class Call>
void Link::tell(Call call) {
    // The task holds the link, and looks for the listener only when it runs, so a `close` in
    // between silences it. `at` throws for a link that has left the map, so this must come before
    // the erasing in `end`.
    NetThread::shared().post([self = liveLinks().at(m_id), call = std::move(call)] {
        if (const auto listener = self->m_listener.lock())
            call(*listener);
    });
}

struct Link::Callbacks {
    static std::shared_ptr<Link> find(lws* socket) {
        // Ids start at 1, so a socket without one matches no key. During `open` the link has no
        // socket yet and only the id can match.
        const auto id = reinterpret_cast<uintptr_t>(lws_get_opaque_user_data(socket));
        for (const auto& [key, link] : liveLinks()) {
            if (key == id || link->m_socket == socket)
                return link;
        }
        return nullptr;
    }

    static int dispatch(lws* socket, lws_callback_reasons reason, void* user, void* in, size_t length) {
        // This event concerns the TLS context, not a link, and brings the context in `user`; hence
        // it is handled before the lookup.
        if (reason == LWS_CALLBACK_OPENSSL_LOAD_EXTRA_CLIENT_VERIFY_CERTS) {
            g_tls = static_cast<SSL_CTX*>(user);
            return kGoOn;
        }
        const auto link = socket ? find(socket) : nullptr;
        return link ? handle(*link, socket, reason, static_cast<const char*>(in), length) : kGoOn;
    }

    static int handle(Link& link, lws* socket, lws_callback_reasons reason, const char* in, size_t length) {
        switch (reason) {
        case LWS_CALLBACK_ESTABLISHED_CLIENT_HTTP:
            link.m_status = static_cast<int>(lws_http_client_http_response(socket));
            // This also comes for the answer to an upgrade.
            if (link.m_status != HTTP_STATUS_OK && link.m_kind == Kind::Get)
                link.respond();
            return kGoOn;
        case LWS_CALLBACK_RECEIVE_CLIENT_HTTP: {
            // The library needs `LWS_PRE` bytes free ahead of the buffer. The read hands the body
            // over through the `RECEIVE_CLIENT_HTTP_READ` event.
            char buffer[LWS_PRE + kReadSize];
            char* start = buffer + LWS_PRE;
            int size = kReadSize;
            return lws_http_client_read(socket, &start, &size) < 0 ? kHangUp : kGoOn;
        }
        case LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ: link.receive(in, length); return kGoOn;
        case LWS_CALLBACK_COMPLETED_CLIENT_HTTP: link.respond(); return kGoOn;
        case LWS_CALLBACK_CLIENT_ESTABLISHED: link.m_established = true; return kGoOn;
        case LWS_CALLBACK_CLIENT_RECEIVE:
            link.receive(in, length);
            // Pieces gather until the last one arrives. Text and flag are both reset here, even
            // for a dropped message, so that the next starts afresh.
            if (lws_is_final_fragment(socket)) {
                std::string text = std::exchange(link.m_incoming, {});
                if (!std::exchange(link.m_oversized, false) && !lws_frame_is_binary(socket))
                    link.tell([text = std::move(text)](Listener& listener) { listener.onText(text); });
            }
            return kGoOn;
        case LWS_CALLBACK_CLIENT_WRITEABLE: return link.write() ? kGoOn : kHangUp;
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: link.end(in ? in : "cannot connect"); return kGoOn;
        case LWS_CALLBACK_CLOSED_CLIENT_HTTP:
            link.respond(); // a body of no stated length ends with the connection
            [[fallthrough]];
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY: link.end("connection closed"); return kGoOn;
        default: return kGoOn;
        }
    }
};

const lws_protocols* Link::protocols() {
    static const lws_protocols list[] = {{kProtocolName, Callbacks::dispatch, 0, kReadSize, 0, nullptr, 0}, {}};
    return list;
}

void Link::trust(const std::string& file) {
    if (g_tls)
        SSL_CTX_load_verify_locations(g_tls, file.c_str(), nullptr);
}

std::shared_ptr<Link> Link::open(Kind kind, const Endpoint& endpoint, const std::string& target,
                                 std::weak_ptr<Listener> listener) {
    static uintptr_t lastId = 0;
    const auto link = std::make_shared<Link>();
    link->m_id = ++lastId;
    link->m_kind = kind;
    link->m_listener = std::move(listener);
    // Must precede connecting, because the library may call back from within that call.
    liveLinks()[link->m_id] = link;

    const std::string authority = endpoint.authority();
    lws_client_connect_info info{};
    info.context = NetThread::shared().context();
    info.address = endpoint.host.c_str();
    info.port = endpoint.port;
    info.host = authority.c_str();
    info.path = target.c_str();
    // Without a method the library makes a WebSocket upgrade.
    info.method = kind == Kind::Get ? "GET" : nullptr;
    info.alpn = "http/1.1";
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (endpoint.secure ? LCCSCF_USE_SSL : 0);
    info.local_protocol_name = kProtocolName;
    info.opaque_user_data = reinterpret_cast<void*>(link->m_id);
    lws* socket = info.context ? lws_client_connect_via_info(&info) : nullptr;
    // A failure may already have been reported by a callback, in which case `end` does nothing. A
    // link that ended during the call must not keep the socket either.
    if (!socket)
        link->end("cannot connect");
    else if (liveLinks().contains(link->m_id))
        link->m_socket = socket;
    return link;
}

void Link::send(const std::string& text) {
    // Text is silently dropped before the connection is established and while 1024 messages wait.
    if (!m_socket || !m_established || m_outgoing.size() >= kMostOutgoing)
        return;
    m_outgoing.push_back(std::string(LWS_PRE, '\0') + text); // room for the frame's header
    lws_callback_on_writable(m_socket);
}

void Link::close() {
    // Comes first, so that even results already posted are no longer delivered.
    m_listener.reset();
    if (!m_socket || std::exchange(m_closing, true))
        return;
    // An established link gets ten seconds to empty its queue. Any other is ended soon, but not
    // from inside this call.
    lws_set_timeout(m_socket, PENDING_TIMEOUT_USER_OK, m_established ? kFlushSeconds : LWS_TO_KILL_ASYNC);
    if (m_established)
        lws_callback_on_writable(m_socket);
}

void Link::receive(const char* bytes, size_t count) {
    // Once a piece would pass the limit of 262,144 bytes, nothing more is stored: 260,000 held
    // plus 4,096 is too much.
    m_oversized |= m_incoming.size() + count > kLongestMessage;
    if (!m_oversized && count > 0)
        m_incoming.append(bytes, count);
}

void Link::respond() {
    // Taking the status leaves 0, so the several events that lead here give one answer.
    if (m_kind == Kind::Get && m_status != 0)
        tell([status = std::exchange(m_status, 0), body = std::exchange(m_incoming, {})](Listener& listener) {
            listener.onResponse(status, body);
        });
}

bool Link::write() {
    // Sends one message per turn. When closing with two queued, two turns send them, and a third
    // finds the queue empty, sets the normal close status and returns false to hang up.
    if (m_outgoing.empty()) {
        if (m_closing)
            lws_close_reason(m_socket, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        return !m_closing;
    }
    std::string frame = std::move(m_outgoing.front());
    m_outgoing.pop_front();
    if (!m_outgoing.empty() || m_closing)
        lws_callback_on_writable(m_socket);
    // The library keeps what the socket does not take at once, so a message is never split.
    auto* payload = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    return lws_write(m_socket, payload, frame.size() - LWS_PRE, LWS_WRITE_TEXT) >= 0;
}

void Link::end(const std::string& reason) {
    // Several events may report the same end; only the first counts.
    if (!liveLinks().contains(m_id))
        return;
    m_socket = nullptr;
    tell([reason](Listener& listener) { listener.onEnded(reason); });
    // Drops the map's hold on the link; the caller and the posted task still have theirs.
    liveLinks().erase(m_id);
}

} // namespace engine::net
