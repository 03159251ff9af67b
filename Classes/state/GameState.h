#pragma once

#include "Classes/state/DataManager.h"

/// The data manager, for code that names it on every other line.
inline DataManager& gameState() {
    return *DataManager::sharedManager();
}
