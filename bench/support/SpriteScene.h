#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// The yardstick for drawing speed: a background and 2,000 small blended sprites, each frame finished before the
/// next.
namespace bench::spritescene {

constexpr int kWidth = 640, kHeight = 960, kSprites = 2000, kSpriteSize = 32, kFrames = 200;

inline engine::Vec2 position(int sprite, int frame) {
    return {float((37 * sprite + frame) % kWidth), float((91 * sprite + frame) % kHeight)};
}
inline float degrees(int sprite, int frame) {
    return (sprite + 0.02f * frame) * 57.29578f;
}
/// Premultiplied.
std::vector<engine::Color> backgroundPixels();
std::vector<engine::Color> spritePixels();

/// Draws the scene with SDL's own GLES2 renderer in a window of its own, and returns its median frame in
/// milliseconds. SDL's video must be running; the GL context that was current is so again afterwards.
double timeWithSdl();

} // namespace bench::spritescene
