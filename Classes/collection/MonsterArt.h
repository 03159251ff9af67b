#pragma once

#include <string>

class Monster;

namespace engine {
class Sprite;
}

/// Where the collection's views find a monster's pictures.
namespace monsterArt {

/// Makes the icons, silhouettes and badges known to the frame cache.
void loadSheets();
/// The frame of a rare or legendary monster's badge; empty for any other monster, and for null.
std::string badgeFrame(const Monster* monster);
/// A pooled sprite of that frame, or null.
engine::Sprite* badge(const Monster* monster);

} // namespace monsterArt
