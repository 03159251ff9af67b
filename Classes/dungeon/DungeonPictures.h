#pragma once

#include <string>

class Monster;

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// The pictures that the dungeon's screens share.
namespace dungeonPictures {

/// The file of the selected dungeon's background.
std::string background();
/// The file of a monster's full picture by its uid, or of an enemy's by its sprite name.
std::string creature(const std::string& name);
/// Shows a file in a layout's sprite; nothing for null or another kind of node.
void show(engine::Node* sprite, const std::string& file);
/// Null when the monster has none.
engine::Sprite* icon(const Monster& monster);

} // namespace dungeonPictures
