#pragma once

#include <cstdint>

/// The one clock of the process, readable from any thread. It follows the system clock until it is made manual.
namespace engine::clock {

/// Seconds since 1970, with a fraction.
double now();
/// Milliseconds that never run backwards, for measuring intervals.
int64_t ticks();

/// Makes `now()` read `secondsSince1970` at this moment.
void set(double secondsSince1970);
/// A manual clock stands still except for `advance`.
void setManual(bool manual);
void advance(double seconds);

} // namespace engine::clock
