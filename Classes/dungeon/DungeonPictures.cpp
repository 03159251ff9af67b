/*
 * Names the selected dungeon's background by its index, padded to two digits, so 3 gives
 * dungeon_bg_03.jpg. Monster icons are sprite frames, so loadMonsterIcons() runs before the frame
 * is looked up.
 */
#include "Classes/dungeon/DungeonPictures.h"

#include "Classes/state/DataManager.h"
#include "engine/render/Sprite.h"
#include "framework/strutil.h"
#include "platform/Pictures.h"

namespace dungeonPictures {

std::string background() {
    const auto* dungeon = DataManager::sharedManager()->getDungeonDataForCurrentDungeon();
    return strutil::format("lytResources/dungeon_bg_%02d.jpg", tree::getInt(dungeon, "background_index"));
}

engine::Sprite* icon(const Monster& monster) {
    pictures::loadMonsterIcons();
    return engine::Sprite::fromFrame(monster.getImagePath_icon());
}

} // namespace dungeonPictures
