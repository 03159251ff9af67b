#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

/// Where a server listens.
struct Endpoint {
    /// Reads "ws://host[:port][/path][?query]" or the same with "wss". The query is dropped.
    static std::optional<Endpoint> parse(std::string_view url);
    /// The value of the Host header.
    std::string authority() const;

    bool secure = false;
    std::string host;
    int port = 0;
    std::string path; ///< Begins and ends with "/".
};

} // namespace engine::net
