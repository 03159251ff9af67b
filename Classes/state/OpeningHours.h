#pragma once

#include "Classes/state/DataTree.h"

#include <optional>

/// The daily window of a stage, in whole hours. The closing hour itself is still open.
struct OpeningHours {
    int open = 0;
    int close = 0;

    /// Reads "open_time" and "close_time" (HHMMSS, as text or number); nothing unless the row has both.
    static std::optional<OpeningHours> ofStage(const engine::Dictionary* stageRow);
    /// An hour of 0 to 23 as the player reads it, such as "6 PM".
    static std::string hourText(int hour);

    bool admits(int hour) const { return open <= hour && hour <= close; }
};
