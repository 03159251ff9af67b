#include "host/desktop/DesktopGame.h"
#include "host/desktop/Script.h"

#include <cstdio>
#include <cstdlib>

namespace {
/// Returns what went wrong; empty when nothing did.
std::string play(const Options& options) {
    std::string error;
    const auto game = DesktopGame::start(options, error);
    if (!game)
        return error;
    if (!options.script.empty()) {
        error = runScript(*game, options.script);
    } else {
        while (!game->isOver())
            game->frame();
    }
    return game->failure().empty() ? error : game->failure();
}
} // namespace

int main(int argc, char** argv) {
    const auto parsed = Options::parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const std::string error = play(std::get<Options>(parsed));
    if (!error.empty())
        std::fprintf(stderr, "quimbo-dungeon: %s\n", error.c_str());
    // The JVM's threads are still running, and must not see the static objects destroyed.
    std::fflush(nullptr);
    std::_Exit(error.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}
