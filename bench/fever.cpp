// A fever on the egg screen at 20 taps a second, with every frame drawn, against SDL's renderer on the sprite
// scene.
#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/FeverGauge.h"
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "bench/support/SpriteScene.h"
#include "engine/scene/Director.h"
#include "host/desktop/Player.h"
#include "platform/Utils.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace bench;
using Phase = engine::TouchDispatcher::Phase;

namespace {

constexpr int kRounds = 3, kFramesPerTap = 3, kMostFrames = 1200;

/// The frames of one fever, from the tap that starts it until its banners have gone.
std::vector<double> timeFever(DesktopGame& game) {
    // An egg that outlasts the fever, a weapon with many criticals, and no level-up on the way.
    DataManager& data = *DataManager::sharedManager();
    data.setSelectedStage(8);
    data.buyItem("i7", true);
    data.equipItem("i7");
    data.setUserLevel(60);
    data.setUserExp(0);
    screens::go(screens::gameScene, screens::Transition::None);
    Player player(game);
    player.untilScene("GameScene");
    player.wait(0.5);

    std::vector<double> times;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const double time = milliseconds([&] {
            if (frame % kFramesPerTap < 2)
                game.touch(frame % kFramesPerTap == 0 ? Phase::Began : Phase::Ended, {320, 400});
            game.frame();
            glFinish();
        });
        if (Utils::getChildByTagRecursive(engine::Director::shared().runningScene(), FeverGauge::kTitleTag))
            times.push_back(time);
        else if (!times.empty())
            break;
    }
    return times;
}

bool measure(DesktopGame& game) {
    // In turns, so that a change in the machine's load falls on both.
    std::vector<double> sdl, fever;
    for (int round = 0; round < kRounds; ++round) {
        sdl.push_back(percentile(spritescene::timeWithSdl(), 0.5));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the end of that window is not the game's
        const std::vector<double> times = timeFever(game);
        fever.insert(fever.end(), times.begin(), times.end());
    }
    if (fever.empty()) {
        std::fprintf(stderr, "No fever began.\n");
        return false;
    }
    report("fever_sdl_ms", percentile(sdl, 0.5));
    report("fever_median_ms", percentile(fever, 0.5));
    report("fever_p99_ms", percentile(fever, 0.99));
    report("fever_ratio", percentile(fever, 0.99) / percentile(sdl, 0.5));
    return true;
}

} // namespace

int main() {
    return measureFromHub(measure);
}
