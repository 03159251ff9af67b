/*
 * Times a piece of work on the wall clock and offers the statistics and the output that turn such
 * times into results.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

template <class Work>
double milliseconds(Work&& work) {
    // A steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` 0.5 gives the median.
double percentile(std::vector<double> samples, double share);
// An even count gives the upper of the two middle samples, the third of four.
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

/// Prints a "name value" line.
void report(const std::string& name, double value);

} // namespace bench
