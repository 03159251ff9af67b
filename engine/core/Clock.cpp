#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {
std::atomic<bool> g_manual = false;
// Added to the system's clocks or, while manual, the whole reading.
std::atomic<double> g_wall = 0, g_steady = 0;

template <class SystemClock>
double read() {
    return g_manual ? 0 : std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}
} // namespace

double now() {
    return read<std::chrono::system_clock>() + g_wall;
}

int64_t ticks() {
    return std::llround((read<std::chrono::steady_clock>() + g_steady) * 1000);
}

void set(double secondsSince1970) {
    g_wall = secondsSince1970 - read<std::chrono::system_clock>();
}

void setManual(bool manual) {
    const double wall = now();
    const double steady = ticks() / 1000.0; // whole milliseconds, so that manual runs round alike
    g_manual = manual;
    set(wall);
    g_steady = steady - read<std::chrono::steady_clock>();
}

void advance(double seconds) {
    g_wall += seconds;
    g_steady += seconds;
}

} // namespace engine::clock
