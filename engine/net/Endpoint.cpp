/*
 * Splits a WebSocket URL into its parts and builds the Host header from them. IPv6 brackets are
 * removed when parsing and put back in `authority`.
 */
#include "engine/net/Endpoint.h"

#include <algorithm>
#include <charconv>

namespace engine::net {

namespace {
constexpr int kPlainPort = 80, kSecurePort = 443, kHighestPort = 65535;
}

std::optional<Endpoint> Endpoint::parse(std::string_view url) {
    Endpoint result;
    result.secure = url.starts_with("wss://");
    // Rejects spaces, control characters and anything beyond ASCII before the parts are used.
    const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
    if (!printable || !(result.secure || url.starts_with("ws://")))
        return std::nullopt;
    url = url.substr(0, url.find('?'));
    url.remove_prefix(url.find("//") + 2);

    std::string_view host = url.substr(0, url.find('/'));
    // An empty path becomes "/", and "/a" becomes "/a/".
    result.path = url.substr(host.size());
    if (!result.path.ends_with('/'))
        result.path += '/';

    result.port = result.secure ? kSecurePort : kPlainPort;
    // In "[::1]" the last colon belongs to the address; in "[::1]:81" it begins the port.
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        const auto [end, error] = std::from_chars(host.data() + colon + 1, host.data() + host.size(), result.port);
        // Digits must fill the whole rest, so "80x" and an empty port fail.
        if (error != std::errc() || end != host.data() + host.size() || result.port < 1 ||
            result.port > kHighestPort)
            return std::nullopt;
        host = host.substr(0, colon);
    }
    result.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    if (result.host.empty())
        return std::nullopt;
    return result;
}

std::string Endpoint::authority() const {
    const std::string name = host.find(':') == host.npos ? host : "[" + host + "]";
    return port == (secure ? kSecurePort : kPlainPort) ? name : name + ":" + std::to_string(port);
}

} // namespace engine::net
