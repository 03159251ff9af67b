#include "Classes/dungeon/DungeonPictures.h"

#include "Classes/state/DataManager.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "framework/strutil.h"

namespace dungeonPictures {

std::string background() {
    const auto* dungeon = DataManager::sharedManager()->getDungeonDataForCurrentDungeon();
    return strutil::format("lytResources/dungeon_bg_%02d.jpg", tree::getInt(dungeon, "background_index"));
}

std::string creature(const std::string& name) {
    return "lytResources/" + name + ".png";
}

engine::Sprite* icon(const Monster& monster) {
    constexpr int kIconSheets = 3;
    const std::string frame = monster.getImagePath_icon();
    auto& frames = engine::FrameCache::shared();
    for (int sheet = 1; sheet <= kIconSheets && !frames.contains(frame); ++sheet)
        frames.loadSheet(strutil::format("lytResources/monster%03d_i.plist", sheet));
    return engine::Sprite::fromFrame(frame);
}

} // namespace dungeonPictures
