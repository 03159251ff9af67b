/*
 * Reduces samples to one figure and prints figures as lines of text.
 */
#include "bench/support/Measure.h"

#include <algorithm>
#include <cmath>

double bench::percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Of 200 samples, 0.5 picks index 100. A share of 1 is capped to the last sample; an empty
    // vector makes `at` throw.
    return samples.at(std::min<size_t>(samples.size() * share, samples.size() - 1));
}

void bench::report(const std::string& name, double value) {
    // Whole values print without decimals: 3 as "3", 2.5 as "2.50".
    std::printf("%s %.*f\n", name.c_str(), value == std::floor(value) ? 0 : 2, value);
    std::fflush(stdout);
}
