// A fever on the egg screen at 20 taps a second, against SDL's renderer on the sprite scene.
#include "Classes/widgets/FeverGauge.h"
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "bench/support/SpriteScene.h"
#include "bench/support/Tour.h"
#include "engine/scene/Director.h"
#include "host/desktop/Player.h"
#include "platform/Utils.h"

using namespace bench;

namespace {

constexpr int kRounds = 3, kMostFrames = 1200;

/// Adds the frames of one fever, from the tap that starts it until its banners have gone.
void timeFever(DesktopGame& game, std::vector<double>& times) {
    tour::openEgg(game);
    bool begun = false;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const double time = timeFrame(game, [&] { tour::tapFast(game, frame); });
        if (Utils::getChildByTagRecursive(engine::Director::shared().runningScene(), FeverGauge::kTitleTag)) {
            begun = true;
            times.push_back(time);
        } else if (begun) {
            return;
        }
    }
    throw Player::Failure("no fever came and went");
}

void measure(DesktopGame& game) {
    tour::signIn(game);
    // In turns, so that a change in the machine's load falls on both.
    std::vector<double> sdl, fever;
    for (int round = 0; round < kRounds; ++round) {
        sdl.push_back(spritescene::timeWithSdl());
        timeFever(game, fever);
    }
    report("fever_frames", fever.size());
    report("fever_sdl_ms", median(sdl));
    report("fever_median_ms", median(fever));
    report("fever_p99_ms", percentile(fever, 0.99));
    report("fever_ratio", percentile(fever, 0.99) / median(sdl));
}

} // namespace

int main() {
    return measureGame(measure);
}
