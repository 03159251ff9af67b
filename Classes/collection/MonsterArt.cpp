/*
 * Picks a monster's badge by its grade: badge takes the frame name from badgeFrame and makes a
 * sprite only if there is one, for which loadSheets must have made the frames known beforehand.
 */
#include "Classes/collection/MonsterArt.h"

#include "Classes/state/Monster.h"
#include "engine/render/Sprite.h"
#include "platform/Pictures.h"

namespace monsterArt {

void loadSheets() {
    pictures::loadMonsterIcons();
    pictures::loadSheets({"ui001", "monster001_s", "monster002_s", "monster003_s"});
}

std::string badgeFrame(const Monster* monster) {
    const std::string grade = monster ? monster->getGrade() : "";
    return grade == "R" ? "collection_rare.png" : grade == "L" ? "collection_legend.png" : "";
}

engine::Sprite* badge(const Monster* monster) {
    const std::string frame = badgeFrame(monster);
    return frame.empty() ? nullptr : engine::Sprite::fromFrame(frame);
}

} // namespace monsterArt
