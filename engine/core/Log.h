#pragma once

#include <functional>
#include <string>

/// The log, callable from any thread. Lines go to standard error; debug and info lines only when the environment
/// variable QUIMBO_VERBOSE is set.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

[[gnu::format(printf, 2, 3)]] void debug(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void info(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void warning(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void error(const char* tag, const char* format, ...);

using Sink = std::function<void(Level level, const std::string& tag, const std::string& message)>;
/// Sends every line to `sink` instead. An empty function restores standard error.
void setSink(Sink sink);

} // namespace engine::log
