#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <variant>

/// The command line of the desktop program.
struct Options {
    std::string dataDir;
    std::string language = "en";
    std::optional<engine::Size> size;
    std::string gameData, chatHost, script, hostLog;
    bool headless = false, realtime = false;
    /// Seconds since 1970.
    std::optional<double> now;
    std::optional<uint32_t> seed;

    /// The options, or the exit status once help or an error has been printed.
    static std::variant<Options, int> parse(int argc, const char* const* argv);
};
