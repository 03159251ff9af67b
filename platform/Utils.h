#pragma once

#include "engine/core/Geometry.h"
#include "framework/strutil.h"

#include <string>

class StatusBar;

namespace engine {
class Array;
class Node;
class Sprite;
} // namespace engine

/// Small functions that every screen uses.
class Utils {
public:
    Utils() = delete;

    /// `count` UTF-8 characters from `start` on (`std::string::npos` for all). Empty for a text with a bad lead
    /// byte.
    static std::string getSubstring(const std::string& text, size_t start, size_t count);
    template <class... Args>
    static std::string stringFormat(std::string_view pattern, const Args&... args) {
        return strutil::format(pattern, args...);
    }
    /// A number as an output stream writes it by default.
    template <class T>
    static std::string to_string(const T& value) {
        return strutil::format(std::is_floating_point_v<T> ? "%g" : "%d", value);
    }
    static bool arrayContainsString(const engine::Array* array, const std::string& text);

    /// Looks at the direct children first, then through each child's subtree in the same way.
    static engine::Node* getChildByTagRecursive(engine::Node* node, int tag);
    /// The first descendant in pre-order that carries the string tag.
    static engine::Node* getChildByStringTagRecursive(engine::Node* node, const std::string& tag);
    /// Removes the direct children with that tag.
    static void removeAllChildWithTag(int tag, engine::Node* node);

    /// The layout's root, placed at (x, y); null when the file cannot be read.
    static engine::Node* readNodeFromLayout(const std::string& file, float x = 0, float y = 0);
    /// Adds a status bar at the top edge of the layer; null when its layout cannot be read. It is defined beside
    /// `StatusBar`, which this layer of the code does not know.
    static StatusBar* addStatusBar(engine::Node* layer, bool withChatBar);
    /// A sprite of one frame of an atlas. The atlas itself names its picture, so `textureFile` is only preloaded.
    static engine::Sprite* loadSprite(const std::string& plist, const std::string& textureFile,
                                      const std::string& frameName);
    /// A rendered picture of the sprite in one colour, `size` points wider on every side: its outline.
    static engine::Sprite* createStroke(engine::Sprite* sprite, int size, engine::Color color, uint8_t opacity);

    static const char* getAppID();
    static const char* getUrlScheme();
    // The maker's other application is index 0; any other index gives null.
    static const char* getOtherAppID(int index);
    static const char* getOtherAppUrlScheme(int index);
};
