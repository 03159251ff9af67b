// The sprite scene through ordinary engine sprites, against SDL's renderer.
#include "bench/support/Measure.h"
#include "bench/support/SpriteScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "host/desktop/Window.h"

#include <GLES2/gl2.h>

using namespace engine;
using namespace bench;
using namespace bench::spritescene;

namespace {
std::vector<double> timeWithEngine() {
    // Each call builds a scene of its own and makes it the running one before the first sample, so
    // none of the building is timed.
    const auto scene = make<Scene>();
    // The temporary vector lives until the end of this statement, so the pointer into it holds for
    // the call and no longer.
    Sprite* background =
        Sprite::fromTexture(Texture::fromPixels(kWidth, kHeight, &backgroundPixels()[0].r, 1, true));
    background->setPosition(scene->size().center());
    scene->add(background);
    // All the sprites share this one texture, as they do in SDL's version of the scene.
    const Ref<Texture> texture = Texture::fromPixels(kSpriteSize, kSpriteSize, &spritePixels()[0].r);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i)
        scene->add(sprites.emplace_back(Sprite::fromTexture(texture)));
    Director::shared().changeScene(scene);

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        times.push_back(milliseconds([&] {
            for (int i = 0; i < kSprites; ++i) {
                sprites[i]->setPosition(position(i, frame));
                sprites[i]->setRotation(degrees(i, frame));
            }
            // The step is fixed, whatever the frame really took, so each round plays the same.
            Director::shared().frame(1.f / 60);
            // Waits until GL has carried out the drawing; without it a sample could end with work
            // still queued.
            glFinish();
        }));
    }
    return times;
}
} // namespace

int main() {
    std::string error;
    const auto window = Window::open(true, std::nullopt, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return EXIT_FAILURE;
    }
    // In turns, so that a change in the machine's load falls on both.
    constexpr int kRounds = 3;
    // Each entry is the median of one round's 200 frames. The median of the three rounds is
    // reported, so a single disturbed round does not decide the result.
    std::vector<double> sdl, ours;
    for (int round = 0; round < kRounds; ++round) {
        sdl.push_back(timeWithSdl());
        ours.push_back(median(timeWithEngine()));
    }
    report("sprites_sdl_ms", median(sdl));
    report("sprites_engine_ms", median(ours));
    report("sprites_ratio", median(ours) / median(sdl));
    // `window` lives until `main` returns, so the director shuts down before it is destroyed.
    Director::shared().shutDown();
}
