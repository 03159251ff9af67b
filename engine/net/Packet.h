#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The two Socket.IO wire formats, without any input or output.
namespace engine::net {

enum class Protocol { V09 = 0, V1 = 1 };

/// What one WebSocket message from the server means.
struct Packet {
    enum class Kind { Ignored, Handshake, Connect, Disconnect, Heartbeat, Pong, Message, Event, Error };
    static constexpr int kLongestPingIntervalMs = 25'000;

    /// Whatever is malformed, or meant for another namespace, is `Ignored`.
    static Packet decode(Protocol protocol, std::string_view text);

    Kind kind = Kind::Ignored;
    std::string name{};     ///< Of an event.
    std::string data{};     ///< An event's first argument as JSON; the text of a message or error.
    int pingIntervalMs = 0; ///< Of a handshake.
};

/// The answer of a 0.9 server to the HTTP request that begins a session.
struct LegacyHandshake {
    static std::optional<LegacyHandshake> parse(std::string_view body);

    std::string sessionId;
    int pingIntervalMs = 0;
};

std::string eventPacket(Protocol protocol, const std::string& framedEvent);
/// The packet that the server answers with a `Pong`.
std::string pingPacket(Protocol protocol, unsigned serial);
/// The answer to the server's own `Heartbeat`.
std::string heartbeatPacket(Protocol protocol);

} // namespace engine::net
