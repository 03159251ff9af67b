/*
 * Runs the game under repeatable conditions for the benchmarks. `measureGame` gives it a scratch
 * data folder, a fixed seed and a fixed clock, waits for the title scene and hands the running
 * game to the caller, who takes samples with `timeFrame`. A failed start and a `Player::Failure`
 * leave by the same path: a message on stderr and a failing status.
 */
#include "bench/support/Launch.h"

#include "bench/support/Measure.h"
#include "engine/audio/Audio.h"
#include "host/desktop/Player.h"

#include <unistd.h>

namespace bench {
namespace {
/// The scenery follows the time of day.
constexpr double kStartTime = 1767614400;
} // namespace

std::filesystem::path buildFolder() {
    // The link names the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The process id keeps programs that run at the same time in separate folders.
ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / ("quimbo-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(path);
}

int measureGame(const std::function<void(DesktopGame&)>& measure) {
    // Declared before the game and so destroyed after it: the folder outlasts its user.
    const ScratchFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Options options;
    options.dataDir = folder.path;
    options.chatHost = "127.0.0.1:1";
    options.headless = true;
    options.seed = 1;
    options.now = kStartTime;
    std::string error;
    if (const auto game = DesktopGame::start(options, error)) {
        engine::audio::open();
        game->setAlwaysFilling(true);
        try {
            Player(*game).untilScene("IntroScene");
            measure(*game);
            return EXIT_SUCCESS;
        } catch (const Player::Failure& failure) {
            error = failure.what();
        }
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
}

double timeFrame(DesktopGame& game, const std::function<void()>& input) {
    return milliseconds([&] {
        input();
        game.frame();
    });
}

} // namespace bench
