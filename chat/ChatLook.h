#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class EditBox;
class Sprite;
} // namespace engine

/// How lines, avatars and entry fields look, in the bar as in the dialogs.
namespace chatlook {

constexpr float kFontSize = 24;
/// What a nickname never holds.
constexpr const char* kBlanks = " \t\r\n";

/// "[name] text".
std::string userLine(const std::string& name, const std::string& text);
engine::Color userColor(int grade);
engine::Color systemColor();
/// The width of a text in the chat's font.
float widthOf(const std::string& text);

/// Makes the monster icons and the chat's own pictures known.
void cacheAtlases();
// The sprite keeps its picture when there is no such icon, or no monster whose uid has that hash.
void showIcon(engine::Sprite& sprite, const std::string& frameName);
void showAvatar(engine::Sprite& sprite, unsigned avatar);

/// A pooled entry field; null when its picture is missing.
engine::EditBox* makeField(engine::Size size, float fontSize, engine::Color color, size_t maxLength);

} // namespace chatlook
