#include "bench/support/Measure.h"

#include <algorithm>

double bench::percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(std::min<size_t>(samples.size() * share, samples.size() - 1));
}
