/*
 * Reads a stage's daily window from its row and words an hour for display.
 */
#include "Classes/state/OpeningHours.h"

#include "platform/PlatformHelper.h"

std::optional<OpeningHours> OpeningHours::ofStage(const engine::Dictionary* stageRow) {
    constexpr int kAbsent = -1;
    constexpr int kHourUnit = 10000;
    const int open = tree::getIntOrDigits(stageRow, "open_time", kAbsent);
    const int close = tree::getIntOrDigits(stageRow, "close_time", kAbsent);
    if (open == kAbsent || close == kAbsent)
        return std::nullopt;
    // Integer division keeps only the hour: "090000" is 90000 and gives 9, and 93000 gives 9 as
    // well.
    return OpeningHours{open / kHourUnit, close / kHourUnit};
}

std::string OpeningHours::hourText(int hour) {
    constexpr int kNoon = 12;
    // 18 becomes 6 with the "time_pm" text, while 12 stays 12.
    return localized(hour < kNoon ? "time_am" : "time_pm", hour > kNoon ? hour - kNoon : hour);
}
