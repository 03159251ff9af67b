#include "Classes/collection/MonsterArt.h"

#include "Classes/state/Monster.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "framework/strutil.h"

namespace monsterArt {

void loadSheets() {
    for (const char* sheet :
         {"ui001", "monster001_i", "monster001_s", "monster002_i", "monster002_s", "monster003_i", "monster003_s"})
        engine::FrameCache::shared().loadSheet(strutil::format("lytResources/%s.plist", sheet));
}

std::string pictureFile(const std::string& uid) {
    return "lytResources/" + uid + ".png";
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
