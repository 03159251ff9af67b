/*
 * Reads the clock and draws random numbers. The float and integer variants scale what `random_raw`
 * draws from one generator, so they share a single sequence; `random_int_from_time` uses the clock
 * alone.
 */
#include "framework/KeloUtil.h"

#include "engine/core/Clock.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

int64_t microsecondsNow() {
    return std::llround(engine::clock::now() * 1e6);
}

class Well1024a {
public:
    explicit Well1024a(unsigned seed) {
        std::srand(seed);
        for (uint32_t& word : m_state) {
            // `rand` may deliver as few as 15 bits, so two draws are joined to reach the upper
            // half of the word. Separate statements fix their order.
            const uint32_t high = std::rand();
            word = static_cast<uint32_t>(std::rand()) ^ (high << 16);
        }
    }

    /// In [0, 1).
    double next() {
        const uint32_t z0 = at(31);
        const uint32_t z1 = at(0) ^ at(3) ^ (at(3) >> 8);
        const uint32_t z2 = at(24) ^ (at(24) << 19) ^ at(10) ^ (at(10) << 14);
        at(0) = z1 ^ z2;
        at(31) = z0 ^ (z0 << 11) ^ z1 ^ (z1 << 7) ^ z2 ^ (z2 << 13);
        // Adding 31 modulo 32 steps back by one, so the word just written at 31 becomes `at(0)`,
        // the one returned.
        m_index = (m_index + 31) % m_state.size();
        return at(0) * 0x1p-32;
    }

private:
    uint32_t& at(size_t offset) { return m_state[(m_index + offset) % m_state.size()]; }

    std::array<uint32_t, 32> m_state;
    size_t m_index = 0;
};

} // namespace

int64_t KeloUtil::getMillisecondNow() {
    return microsecondsNow() / 1000;
}

double KeloUtil::random_raw(double limit) {
    // The seed is taken once, at the first draw.
    static Well1024a generator(static_cast<unsigned>(getMillisecondNow() / 1000));
    return limit * generator.next();
}

float KeloUtil::random(float limit) {
    return static_cast<float>(random_raw(limit));
}

float KeloUtil::random(float low, float high) {
    return static_cast<float>(low + random_raw(high - low));
}

int KeloUtil::random_int(int limit) {
    // The cast cuts off the fraction: with a limit of 6, a draw of 0.99 gives 5.
    return static_cast<int>(random_raw(limit));
}

int KeloUtil::random_int_from_time(int limit) {
    const auto now = static_cast<uint64_t>(microsecondsNow());
    return static_cast<int>(limit > 0 ? now % limit : now);
}
