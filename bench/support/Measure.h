#pragma once

#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` 0.5 gives the median.
double percentile(std::vector<double> samples, double share);

inline void report(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

} // namespace bench
