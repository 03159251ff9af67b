#pragma once

#include "engine/render/FrameCache.h"

#include <string>

/// Where the screens and the chat find the pictures that the game data names.
namespace pictures {

/// The file of a monster, an enemy or an egg.
inline std::string fileOf(const std::string& name) {
    return "lytResources/" + name + ".png";
}

/// Makes the frames of these sheets known. A sheet's picture is read only when one of its frames is used.
inline void loadSheets(std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        engine::FrameCache::shared().loadSheet("lytResources/" + name + ".plist");
}

inline void loadMonsterIcons() {
    loadSheets({"monster001_i", "monster002_i", "monster003_i"});
}

} // namespace pictures
