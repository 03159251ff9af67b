// The process's resident memory: its peak over a tour of all screens, and its growth over many scene changes.
#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "bench/support/Tour.h"
#include "host/desktop/Player.h"

#include <fstream>

using namespace bench;
using screens::Transition;

namespace {

// Both are totals from the start, not batch sizes: the second batch begins at change 50 and adds
// 450 more.
constexpr int kFewChanges = 50, kManyChanges = 500;

struct Change {
    screens::Factory screen;
    const char* name;
    Transition transition = Transition::CrossFade;
    bool inDungeon = false;
};
/// Its length divides both counts, so both readings are taken on the same screen.
constexpr Change kRound[] = {
    {screens::searchScene, "SearchScene", Transition::ProgressInOut},
    {screens::gameScene, "GameScene", Transition::SplitRows},
    {screens::storeScene, "StoreScene"},
    {screens::mapScene, "MapScene", Transition::ProgressOutIn},
    {screens::collectionScene, "CollectionScene"},
    {screens::dungeonPrepareScene, "DungeonPrepareScene", Transition::CrossFade, true},
    {screens::searchScene, "SearchScene", Transition::CrossFade, true},
    {screens::dungeonScene, "DungeonScene", Transition::CrossFade, true},
    {screens::collectionScene, "CollectionScene"},
    {screens::mapScene, "MapScene"},
};

/// A figure of /proc/self/status.
double mebibytes(const std::string& field) {
    // The file is opened anew on each call, so a reading shows the process as it is at that
    // moment.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole field name match, not just its beginning. `stod` skips the
        // blanks before the number and stops at the unit; the kernel writes kB, so 20480 becomes
        // 20.
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    // `measureGame` catches this type, so a missing field ends the program with a message and a
    // failing status.
    throw Player::Failure("the system does not tell " + field);
}

/// Each round is played in the next of the eight stages and dungeons.
void changeScenes(DesktopGame& game, size_t first, size_t end) {
    DataManager& data = *DataManager::sharedManager();
    Player player(game);
    // `end` is exclusive and `i` counts on across calls. A batch that starts at 50 therefore
    // begins a fresh round at entry 0, and both batches end on entry 9.
    for (size_t i = first; i < end; ++i) {
        const Change& change = kRound[i % std::size(kRound)];
        // The division comes before the remainder: changes 0 to 9 get place 1, 10 to 19 place 2,
        // and 80 to 89 place 1 again.
        const int place = 1 + i / std::size(kRound) % 8;
        // The place is chosen before the change, so that the new screen finds it already set.
        change.inDungeon ? data.setSelectedDungeon(place) : data.setSelectedStage(place);
        screens::go(change.screen, change.transition);
        player.untilScene(change.name);
        player.wait(0.05);
    }
}

void measure(DesktopGame& game) {
    // The tour must come before the scene changes: VmHWM is a high-water mark, so only a reading
    // taken here leaves them out.
    tour::walk(game, [&](const std::string&, tour::Activity activity) {
        for (int frame = 0; frame < tour::kFramesPerStay; ++frame)
            timeFrame(game, [&] { activity(game, frame); });
    });
    report("peak_mib", mebibytes("VmHWM"));

    const auto takeReading = [](int changes) {
        const double resident = mebibytes("VmRSS");
        report("mib_after_" + std::to_string(changes), resident);
        report("objects_after_" + std::to_string(changes), engine::Object::liveCount());
        return resident;
    };
    changeScenes(game, 0, kFewChanges);
    const double early = takeReading(kFewChanges);
    changeScenes(game, kFewChanges, kManyChanges);
    const double late = takeReading(kManyChanges);
    // With 200 MiB early and 210 MiB late this is 5; a process that shrank gives a negative
    // figure.
    report("growth_percent", 100 * (late - early) / early);
    report("peak_with_changes_mib", mebibytes("VmHWM"));
}

} // namespace

int main() {
    return measureGame(measure);
}
