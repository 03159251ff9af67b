/*
 * Supplies the curves that shape an action's progress, as functions of the time fraction from 0 to
 * 1. `in`, `out` and `inOut` build a curve for a given power, while the others are fixed
 * functions. `named` looks curves up by text. Some curves leave the range from 0 to 1 on the way,
 * so whatever applies them must cope with that.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine::ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// `in` turned round: at half time a rate of 2 gives 0.75, where `in` gives 0.25.
Curve out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

// Two half-size curves that meet at 0.5. With a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
Curve inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

// Backs away before going forward: at half time the value is -0.0875.
float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * (t + kOvershoot * (t - 1));
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

// A fading swing around 1, peaking at about 1.34 early on. The end is returned as exactly 1, free
// of rounding.
float elasticOut(float t) {
    return t >= 1 ? 1 : 1 - std::exp(-7 * t) * std::cos(t * 6.5f * kPi);
}

float bounceOut(float t) {
    // A fall and three rebounds, each lasting half as long as the one before.
    float time = t * 2.75f, half = 1;
    // `time` is measured from the middle of the current hop, and `half` is half its length. For t
    // = 0.5, 1.375 is past the fall and becomes -0.125 with a half of 0.5, which gives about
    // 0.766. The second test ends the loop at the third rebound, even if rounding puts t slightly
    // past the end.
    while (time > half && half > 0.125f) {
        time -= half * 1.5f;
        half /= 2;
    }
    return 1 - (half * half - time * time);
}

Curve named(const std::string& name) {
    static const std::map<std::string, Curve> kCurves = {{"linear", [](float t) { return t; }},
                                                         {"step", [](float t) { return t < 1 ? 0.f : 1.f; }},
                                                         {"in", in()},
                                                         {"out", out()},
                                                         {"inOut", inOut()},
                                                         {"sineIn", sineIn},
                                                         {"sineOut", sineOut},
                                                         {"sineInOut", sineInOut},
                                                         {"backIn", backIn},
                                                         {"backOut", backOut},
                                                         {"elasticOut", elasticOut},
                                                         {"bounceOut", bounceOut}};
    const auto found = kCurves.find(name);
    // Tween treats an empty curve as linear, so an unknown name still gives a working action.
    return found == kCurves.end() ? Curve() : found->second;
}

} // namespace engine::ease
