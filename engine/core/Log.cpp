/*
 * Formats log messages and passes them to the sink, or to standard error when none is set. One
 * mutex guards the sink and the output, so messages from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {
std::mutex g_mutex;
Sink g_sink;

void write(Level level, const char* tag, const char* format, va_list arguments) {
    // The variable is read once, at the first message; changing it later has no effect.
    static const bool verbose = std::getenv("QUIMBO_VERBOSE") != nullptr;
    const std::lock_guard lock(g_mutex);
    // Without a sink, debug and info messages are dropped before the cost of formatting.
    if (!g_sink && !verbose && level < Level::Warning)
        return;
    char* text = nullptr;
    if (vasprintf(&text, format, arguments) < 0)
        return;
    // The sink runs under the lock, so it must not log or set a sink itself. The text is freed
    // right after the call.
    if (g_sink)
        g_sink(level, tag, text);
    else
        std::fprintf(stderr, "%c/%s: %s\n", "DIWE"[static_cast<int>(level)], tag, text);
    std::free(text);
}
} // namespace

// C variadic arguments cannot be passed on directly, so each function wraps them in a `va_list`.
#define DEFINE_LOG_FUNCTION(name, level)                                                                           \
    void name(const char* tag, const char* format, ...) {                                                          \
        va_list arguments;                                                                                         \
        va_start(arguments, format);                                                                               \
        write(level, tag, format, arguments);                                                                      \
        va_end(arguments);                                                                                         \
    }

DEFINE_LOG_FUNCTION(debug, Level::Debug)
DEFINE_LOG_FUNCTION(info, Level::Info)
DEFINE_LOG_FUNCTION(warning, Level::Warning)
DEFINE_LOG_FUNCTION(error, Level::Error)

void setSink(Sink sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

} // namespace engine::log
