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
/// The file of a monster's full picture by its uid, or of an enemy's by its sprite name.
std::string creature(const std::string& name);
/// Null when the monster has none.
engine::Sprite* icon(const Monster& monster);

} // namespace dungeonPictures
