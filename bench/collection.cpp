// A full album flung from end to end and back, with every frame drawn, against SDL's renderer on the sprite scene.
#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "bench/support/SpriteScene.h"
#include "engine/render/Renderer.h"
#include "host/desktop/Player.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace bench;
using Phase = engine::TouchDispatcher::Phase;

namespace {

// Three rounds of eight flings with 40 frames each give 960 samples.
constexpr int kRounds = 3, kFlingsEachWay = 4, kDragFrames = 8, kFramesPerFling = 40;

// Frame 0 puts the finger down, frames 1 to 7 move it and frame 8 lifts it at `toY`. The other 31
// frames send no touch and time what the fling leaves moving. From 250 to 700, frame 4 is at 475.
void timeFling(DesktopGame& game, float fromY, float toY, std::vector<double>& times) {
    for (int frame = 0; frame < kFramesPerFling; ++frame) {
        times.push_back(milliseconds([&] {
            const Phase phase = frame == 0 ? Phase::Began : frame < kDragFrames ? Phase::Moved : Phase::Ended;
            if (frame <= kDragFrames)
                game.touch(phase, {320, engine::mix(fromY, toY, float(frame) / kDragFrames)});
            game.frame();
            // Waits for the GPU, so that its work counts in the frame's time.
            glFinish();
        }));
    }
}

bool measure(DesktopGame& game) {
    DataManager& data = *DataManager::sharedManager();
    // Enters every monster of the order as collected, so that the album is full when it opens.
    for (const std::string& uid : tree::texts(data.getMonsterOrder()))
        tree::setInt(data.getCollectedMonsterInfo(), uid, 12);
    // Covers the scene's set-up and its first drawn frame.
    report("collection_open_ms", milliseconds([&] {
               screens::go(screens::collectionScene, screens::Transition::None);
               game.frame();
               glFinish();
           }));
    Player(game).untilScene("CollectionScene");

    // In turns, so that a change in the machine's load falls on both.
    const long callsBefore = engine::Renderer::shared().statistics().drawCalls;
    std::vector<double> sdl, times;
    for (int round = 0; round < kRounds; ++round) {
        sdl.push_back(percentile(spritescene::timeWithSdl(), 0.5));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the end of that window is not the game's
        // The first four flings go from 250 to 700 and the next four back, so each round ends
        // about where it began.
        for (int fling = 0; fling < 2 * kFlingsEachWay; ++fling)
            fling < kFlingsEachWay ? timeFling(game, 250, 700, times) : timeFling(game, 700, 250, times);
    }
    const double calls = engine::Renderer::shared().statistics().drawCalls - callsBefore;
    // Averaged over the timed frames, of which `times` holds one entry each.
    report("collection_draw_calls", calls / times.size());
    report("collection_sdl_ms", percentile(sdl, 0.5));
    report("collection_median_ms", percentile(times, 0.5));
    report("collection_p99_ms", percentile(times, 0.99));
    // Compares medians, so a few slow frames hardly move it; those show in the 99th percentile,
    // which about ten of the 960 samples exceed.
    report("collection_ratio", percentile(times, 0.5) / percentile(sdl, 0.5));
    return true;
}

} // namespace

int main() {
    return measureFromHub(measure);
}
