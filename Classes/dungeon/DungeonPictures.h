#pragma once

#include <string>

class Monster;

namespace engine {
class Sprite;
} // namespace engine

/// The pictures that the dungeon's screens share.
namespace dungeonPictures {

/// The file of the selected dungeon's background.
std::string background();
/// Null when the monster has none.
engine::Sprite* icon(const Monster& monster);

} // namespace dungeonPictures
