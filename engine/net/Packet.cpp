/*
 * Translates between Socket.IO text packets and `Packet` values, for both protocol versions.
 * `Packet::decode` picks the decoder for the version, and both share `event` to take a name and
 * one argument out of JSON. The functions at the end build the outgoing packets. Nothing is kept
 * between calls, and unusable input gives a default `Packet`, which is `Ignored`.
 */
#include "engine/net/Packet.h"

#include "engine/net/PeerJson.h"

#include <algorithm>
#include <charconv>

namespace engine::net {

namespace {
using Kind = Packet::Kind;

constexpr int kShortestPingIntervalMs = 50, kLongestPingIntervalMs = Packet::kLongestPingIntervalMs;
/// A 0.9 server names only its timeout. This many milliseconds for each of its seconds fit two pings in.
constexpr double kPingMsPerTimeoutSecond = 400;

// Clamps before converting, so that a huge number from the server cannot overflow the `int`.
int sanePingInterval(double ms) {
    return static_cast<int>(std::clamp<double>(ms, kShortestPingIntervalMs, kLongestPingIntervalMs));
}

/// Takes the text up to the next colon, and the colon, off the front.
std::string_view takeField(std::string_view& text) {
    // Without a colon the whole text is the field, and the minimum keeps the removal within it.
    const std::string_view field = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

// `first` is the index of the first argument: 0 in a separate list, 1 where the name leads the
// same array. Without an argument the event still counts, with empty data.
Packet event(const rapidjson::Value* name, const rapidjson::Value* arguments, rapidjson::SizeType first) {
    if (!name || !name->IsString())
        return {};
    const bool hasData = arguments && arguments->IsArray() && arguments->Size() > first;
    return {
        Kind::Event, {name->GetString(), name->GetStringLength()}, hasData ? compactJson((*arguments)[first]) : ""};
}

// "type:id:namespace:data"
Packet decodeV09(std::string_view text) {
    const std::string_view type = takeField(text);
    takeField(text);
    // The third field is the namespace, which must be empty; taking it leaves `text` at the data.
    // So "4:::hi" is the message "hi", while "4::/chat:hi" is ignored.
    if (type.size() != 1 || !takeField(text).empty())
        return {};
    rapidjson::Document json;
    switch (type[0]) {
    case '0': return {Kind::Disconnect};
    case '1': return {Kind::Connect};
    case '2': return {Kind::Heartbeat};
    case '3':
    case '4': return {.kind = Kind::Message, .data = std::string(text)};
    case '5':
        return parsePeerJson(text, json) ? event(findMember(json, "name"), findMember(json, "args"), 0) : Packet{};
    // The acknowledgement that `pingPacket` asks for.
    case '6': return {Kind::Pong};
    case '7': return {.kind = Kind::Error, .data = std::string(text)};
    default: return {};
    }
}

// A transport digit; after a "4", a second digit, then "[/namespace,][id][json]".
Packet decodeV1(std::string_view text) {
    rapidjson::Document json;
    if (text.starts_with('0')) {
        const auto* interval = parsePeerJson(text.substr(1), json) ? findMember(json, "pingInterval") : nullptr;
        // A handshake without a usable interval still counts and gets the longest one.
        const double ms = interval && interval->IsNumber() ? interval->GetDouble() : kLongestPingIntervalMs;
        return {.kind = Kind::Handshake, .pingIntervalMs = sanePingInterval(ms)};
    }
    if (text == "1" || text == "41")
        return {Kind::Disconnect};
    if (text == "2")
        return {Kind::Heartbeat};
    if (text == "3")
        return {Kind::Pong};
    if (text == "40")
        return {Kind::Connect};
    if (text.starts_with("44"))
        return {.kind = Kind::Error, .data = std::string(text.substr(2))};
    if (!text.starts_with("42"))
        return {};
    // Removes "42" together with any id: "4217[\"a\",1]" leaves "[\"a\",1]". A namespace stays in
    // front and makes the JSON unreadable, so that packet is ignored.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of("0123456789")));
    return parsePeerJson(text, json) && json.IsArray() && !json.Empty() ? event(&json[0], &json, 1) : Packet{};
}
} // namespace

Packet Packet::decode(Protocol protocol, std::string_view text) {
    return protocol == Protocol::V09 ? decodeV09(text) : decodeV1(text);
}

// "session id:heartbeat timeout:close timeout:transports"
std::optional<LegacyHandshake> LegacyHandshake::parse(std::string_view body) {
    constexpr size_t kLongestId = 128;
    const std::string_view id = takeField(body), timeout = takeField(body);
    // The id goes into the path of the next request.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    // What remains of the body here includes the transports, which must offer WebSocket.
    if (id.empty() || id.size() > kLongestId || !std::ranges::all_of(id, isPlain) ||
        body.find("websocket") == body.npos)
        return std::nullopt;
    int seconds = 0;
    // An unreadable timeout leaves 0 and leads to the longest interval. 60 seconds give 24,000 ms;
    // 100 would give 40,000 and are cut to 25,000.
    std::from_chars(timeout.data(), timeout.data() + timeout.size(), seconds);
    return LegacyHandshake{std::string(id), sanePingInterval(seconds > 0 ? seconds * kPingMsPerTimeoutSecond
                                                                         : kLongestPingIntervalMs)};
}

// `framedEvent` must already be the JSON of that version: an object with "name" and "args", or an
// array that begins with the name.
std::string eventPacket(Protocol protocol, const std::string& framedEvent) {
    return (protocol == Protocol::V09 ? "5:::" : "42") + framedEvent;
}

// Serial 7 gives "8:7:" for 0.9; the other version does not use it.
std::string pingPacket(Protocol protocol, unsigned serial) {
    // A 0.9 server never answers a heartbeat, but it does acknowledge a no-op that carries an id.
    return protocol == Protocol::V09 ? "8:" + std::to_string(serial) + ":" : "2";
}

std::string heartbeatPacket(Protocol protocol) {
    return protocol == Protocol::V09 ? "2::" : "3";
}

} // namespace engine::net
