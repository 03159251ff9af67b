/*
 * Rolls come from a replaceable source function and decoration from a generator of its own;
 * seeding sets up both.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

namespace engine::random {
namespace {
std::function<uint32_t()> g_source;
std::minstd_rand g_decoration;
} // namespace

uint32_t next() {
    return g_source ? g_source() : arc4random();
}

void seed(uint32_t value) {
    // The generator lives inside the closure, so replacing the source also discards its state.
    g_source = [generator = std::mt19937(value)]() mutable { return static_cast<uint32_t>(generator()); };
    g_decoration.seed(value + 1);
}

void setSource(std::function<uint32_t()> source) {
    g_source = std::move(source);
}

float scatter(float low, float high) {
    return low + (high - low) * std::generate_canonical<float, 24>(g_decoration);
}

} // namespace engine::random
