#pragma once

#include <limits>

/// Arithmetic on game numbers that stops at the 32-bit limits: a fortune that wrapped would be a debt.
namespace saturate {

/// Truncates toward zero; not-a-number gives 0.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value <= Limits::min())
        return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}

constexpr int add(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}
constexpr int subtract(int a, int b) {
    return toInt(static_cast<double>(a) - b);
}
constexpr int multiply(int a, int b) {
    return toInt(static_cast<double>(a) * b);
}

} // namespace saturate
