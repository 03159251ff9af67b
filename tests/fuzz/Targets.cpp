/*
 * Finds a target by its name, runs it between the stage's begin and end, and ends the process when
 * a promise is broken.
 */
#include "tests/fuzz/Targets.h"

#include "tests/fuzz/Stage.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

Target findTarget(std::string_view name) {
    constexpr std::pair<std::string_view, Target> kTargets[] = {
        {"game_data", gameData},   {"record", record},           {"merge_answer", mergeAnswer},
        {"event_list", eventList}, {"graph_reply", graphReply},  {"text_table", textTable},
        {"layout", layout},        {"chat_packets", chatPackets}};
    for (const auto& [known, target] : kTargets)
        if (known == name)
            return target;
    return nullptr;
}

void run(Target target, const std::string& input) {
    stage::begin(input);
    target(input);
    stage::end();
}

// Aborting leaves the process at once, so stage::end() does not run and the caller sees a crash.
void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

} // namespace fuzz
