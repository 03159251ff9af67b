#pragma once

#include <cmath>
#include <cstdint>

/// Plain values. Coordinates are design points with y pointing up.
namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0, height = 0;

    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }
    /// Edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// Has no area when the two do not overlap.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// A transform that collapses the plane inverts to one that sends every point far away.
    Affine inverse() const;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    bool operator==(const Color&) const = default;
};

inline float mix(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
Color mix(Color from, Color to, float t);
/// Rounds and clamps to 0..255.
uint8_t toByte(float value);

} // namespace engine
