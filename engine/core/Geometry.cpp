/*
 * Computes overlaps, transformed bounds, inverse transforms and color blends for the plain
 * geometry values.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

// The center maps exactly and the extents add up by absolute value. A quarter turn (a 0, b 1, c
// -1, d 0) makes a 4 by 2 box 2 by 4.
Rect Affine::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Avoids dividing by zero; with all factors 0, each point lands on the far shift.
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

uint8_t toByte(float value) {
    // Adding a half before truncation rounds, so 99.6 becomes 100. NaN fails the comparison and
    // gives 0.
    return value > 0 ? static_cast<uint8_t>(std::min(value, 255.f) + 0.5f) : 0;
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float first, float last) { return toByte(mix(first, last, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
