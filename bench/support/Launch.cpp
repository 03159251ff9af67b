#include "bench/support/Launch.h"

#include "host/desktop/Player.h"

#include <filesystem>
#include <unistd.h>

namespace bench {
namespace {

bool launch(const std::string& dataDir, const std::function<bool(DesktopGame&)>& measure) {
    Options options;
    options.dataDir = dataDir;
    options.chatHost = "127.0.0.1:1";
    options.headless = true;
    options.seed = 1;
    std::string error;
    const auto game = DesktopGame::start(options, error);
    if (!game) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    Player player(*game);
    player.untilScene("IntroScene");
    player.wait(6.1);
    player.press("onStart");
    player.untilScene("MapScene");
    player.dismiss();
    game->setAlwaysFilling(true);
    return measure(*game);
}

} // namespace

int measureFromHub(const std::function<bool(DesktopGame&)>& measure) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("quimbo-bench-" + std::to_string(getpid()));
    const bool measured = launch(dataDir, measure);
    std::filesystem::remove_all(dataDir);
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace bench
