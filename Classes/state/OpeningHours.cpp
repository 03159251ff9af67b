#include "Classes/state/OpeningHours.h"

std::optional<OpeningHours> OpeningHours::ofStage(const engine::Dictionary* stageRow) {
    constexpr int kAbsent = -1;
    constexpr int kHourUnit = 10000;
    const int open = tree::getIntOrDigits(stageRow, "open_time", kAbsent);
    const int close = tree::getIntOrDigits(stageRow, "close_time", kAbsent);
    if (open == kAbsent || close == kAbsent)
        return std::nullopt;
    return OpeningHours{open / kHourUnit, close / kHourUnit};
}
