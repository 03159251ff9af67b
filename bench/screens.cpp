// The median frame of every screen and big panel, against SDL's renderer on the sprite scene. Given a folder, it
// also leaves a picture of each there.
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "bench/support/SpriteScene.h"
#include "bench/support/Tour.h"
#include "host/desktop/DesktopGame.h"

#include <algorithm>

using namespace bench;

namespace {

constexpr size_t kStaysPerYardstick = 6;

void measure(DesktopGame& game, const std::filesystem::path& pictures) {
    std::vector<double> sdl;
    std::vector<std::pair<std::string, double>> medians;
    tour::walk(game, [&](const std::string& place, tour::Activity activity) {
        // In turns, so that a change in the machine's load falls on both.
        if (medians.size() % kStaysPerYardstick == 0)
            sdl.push_back(spritescene::timeWithSdl());
        std::vector<double> times;
        for (int frame = 0; frame < tour::kFramesPerStay; ++frame) {
            times.push_back(timeFrame(game, [&] { activity(game, frame); }));
            if (frame == tour::kFramesPerStay / 2 && !pictures.empty())
                game.saveShot(pictures / (place + ".png"));
        }
        medians.emplace_back(place, median(times));
    });

    double slowest = 0;
    for (const auto& [place, time] : medians) {
        report("screen_" + place + "_ratio", time / median(sdl));
        slowest = std::max(slowest, time);
    }
    report("screen_sdl_ms", median(sdl));
    report("screen_slowest_ms", slowest);
    report("screen_ratio", slowest / median(sdl));
}

} // namespace

int main(int argc, char** argv) {
    return measureGame([&](DesktopGame& game) { measure(game, argc > 1 ? argv[1] : ""); });
}
