#pragma once

#include <cstdint>
#include <functional>

/// The one random source of the process: the C library's arc4random unless a run is to be repeated.
namespace engine::random {

/// A uniform unsigned 32-bit number.
uint32_t next();
/// From here on, gives the same numbers on every run.
void seed(uint32_t value);
/// Replaces the source, for tests that dictate each roll. An empty function restores arc4random.
void setSource(std::function<uint32_t()> source);

/// A number in [low, high) for decoration. It has its own stream, so that sparkles never change a roll.
float scatter(float low, float high);

} // namespace engine::random
