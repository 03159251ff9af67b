/*
 * Turns random numbers into rolls that start at 1, and uses them to choose texts or weighted
 * entries.
 */
#include "Classes/state/Rolls.h"

#include "Classes/state/Saturate.h"
#include "engine/core/Random.h"

namespace rolls {

int percent() {
    return static_cast<int>(engine::random::next() % 100) + 1;
}

int perMille() {
    return static_cast<int>(engine::random::next() % 1000) + 1;
}

std::string pick(const std::vector<std::string>& texts) {
    return texts.empty() ? std::string() : texts[engine::random::next() % texts.size()];
}

engine::Dictionary* entryFor(const engine::Array* entries, int roll) {
    int sum = 0;
    for (engine::Dictionary* entry : tree::dicts(entries)) {
        // With probs of 200 and 300, a roll of 200 takes the first entry, 201 to 500 the second,
        // and 501 none.
        sum = saturate::add(sum, tree::getInt(entry, "prob"));
        if (sum >= roll)
            return entry;
    }
    return nullptr;
}

std::string drawMonster(const engine::Array* entries) {
    return tree::getText(entryFor(entries, perMille()), "uid");
}

} // namespace rolls
