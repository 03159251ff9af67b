/*
 * Makes the pixels of the sprite scene and times the scene with SDL's renderer as the yardstick.
 * `timeWithSdl` opens a second window, uploads both pictures, draws the frames from the shared
 * `position` and `degrees`, and then puts the caller's window and GL context back. Only the
 * drawing of each frame is timed, not the setup.
 */
#include "bench/support/SpriteScene.h"

#include "bench/support/Measure.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>

using namespace engine;

namespace bench::spritescene {

std::vector<Color> backgroundPixels() {
    std::vector<Color> pixels;
    // Row by row from the top: red grows to 213 across the width and green to 239 down the height,
    // so both fit a byte.
    for (int i = 0; i < kWidth * kHeight; ++i)
        pixels.push_back({uint8_t(i % kWidth / 3), uint8_t(i / kWidth / 4), 160});
    return pixels;
}

std::vector<Color> spritePixels() {
    std::vector<Color> pixels;
    for (int i = 0; i < kSpriteSize * kSpriteSize; ++i) {
        // The middle of 32 pixels lies between numbers 15 and 16, hence 15.5.
        const Vec2 fromCenter{i % kSpriteSize - 15.5f, i / kSpriteSize - 15.5f};
        // A disc of radius 16 with a soft rim: zero at distance 16, and 255 some 6.4 pixels
        // further in. Before `toByte` the values run from about 612 in the middle to -237 in the
        // corners.
        const uint8_t alpha = toByte((16 - fromCenter.length()) * 40);
        pixels.push_back({alpha, uint8_t(alpha / 2), 0, alpha});
    }
    return pixels;
}

double timeWithSdl() {
    // Creating the renderer makes another context current, so the caller's pair is remembered
    // first.
    SDL_Window* outerWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext outerContext = SDL_GL_GetCurrentContext();
    // The hints must precede what they steer: the driver and batching are read when the renderer
    // is created, the scale quality when a texture is.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("yardstick", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "SDL's renderer is not available: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    // The height follows from the count: 1,024 pixels at width 32 make 32 rows.
    const auto upload = [&](const std::vector<Color>& pixels, int width, SDL_BlendMode blend) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                                 pixels.size() / width);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * sizeof(Color));
        SDL_SetTextureBlendMode(texture, blend);
        return texture;
    };
    SDL_Texture* background = upload(backgroundPixels(), kWidth, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = upload(spritePixels(), kSpriteSize, SDL_BLENDMODE_BLEND);

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        times.push_back(milliseconds([&] {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, background, nullptr, nullptr);
            for (int i = 0; i < kSprites; ++i) {
                const Vec2 at = position(i, frame);
                // `position` gives the sprite's centre while SDL wants the top left corner, so
                // half the size, 16, is taken off.
                const SDL_FRect place{at.x - kSpriteSize / 2, at.y - kSpriteSize / 2, kSpriteSize, kSpriteSize};
                SDL_RenderCopyExF(renderer, sprite, nullptr, &place, degrees(i, frame), nullptr, SDL_FLIP_NONE);
            }
            // With batching on, SDL holds its draw calls back. They must be passed to GL before
            // `glFinish` can wait for them.
            SDL_RenderFlush(renderer);
            glFinish();
        }));
    }
    // The renderer takes its two textures with it, and goes before its window.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(outerWindow, outerContext);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the end of that window is not the game's
    return median(times);
}

} // namespace bench::spritescene
