// From the launch of the real program to the pixels of its first title frame, against a bare start.
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"

#include <fstream>

using namespace bench;

namespace {

constexpr int kRounds = 9;

/// The time until the command prints its first byte. It finds its folders in $BUILD and $SCRATCH.
double timeUntilOutput(const char* command) {
    FILE* output = nullptr;
    bool printed = false;
    const double time = milliseconds([&] {
        output = popen(command, "r");
        printed = output && std::fgetc(output) != EOF;
    });
    while (printed && std::fgetc(output) != EOF) {}
    if (!printed || pclose(output) != 0) {
        std::fprintf(stderr, "This failed: %s\n", command);
        std::exit(EXIT_FAILURE);
    }
    return time;
}

} // namespace

int main() {
    const ScratchFolder scratch;
    setenv("BUILD", buildFolder().c_str(), 1);
    setenv("SCRATCH", scratch.path.c_str(), 1);
    std::ofstream(scratch.path / "script") << "until scene IntroScene\nshot /dev/stdout\n";

    // In turns, so that a change in the machine's load falls on both.
    std::vector<double> bare, game;
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(timeUntilOutput(R"(exec "$BUILD/bench_bare")"));
        game.push_back(timeUntilOutput(
            R"(exec "$BUILD/quimbo-dungeon" --headless --data-dir "$SCRATCH/data" --script "$SCRATCH/script")"));
    }
    report("start_bare_ms", median(bare));
    report("start_game_ms", median(game));
    report("start_ratio", median(game) / median(bare));
}
