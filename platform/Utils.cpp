/*
 * Small static helpers for screens: cutting text by characters, finding and removing nodes by tag,
 * loading layouts and sprites, outlining a sprite, and giving the configured app ids. They are
 * independent of each other and keep no state here. Loading a sprite does fill the engine's shared
 * texture and frame caches.
 */
#include "platform/Utils.h"

#include "Classes/state/DataTree.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "framework/KeloUtil.h"
#include "platform/Config.h"

#include <bit>
#include <cmath>

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kStrokeStepDegrees = 15;
constexpr float kRadiansPerDegree = 0.017453292f;

/// The bytes of the character that this byte leads; 0 when it leads none.
size_t characterLength(char lead) {
    // The leading one bits of a UTF-8 lead byte give the length: 0xEA is 11101010, so 3 bytes.
    // Plain ASCII has none and takes 1 byte; a single one bit marks a continuation byte, which
    // cannot lead.
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    return ones == 0 ? 1 : ones >= 2 && ones <= 4 ? ones : 0;
}

} // namespace

std::string Utils::getSubstring(const std::string& text, size_t start, size_t count) {
    std::string result;
    // `start` and `count` are in characters, not bytes. The loop runs to the end of the text, so a
    // byte that leads no character empties the result even when it lies after the wanted part.
    for (size_t at = 0, index = 0; at < text.size(); ++index) {
        const size_t length = characterLength(text[at]);
        if (length == 0)
            return {};
        // Subtracting avoids the overflow that `start + count` would have with a very large count.
        if (index >= start && index - start < count)
            result.append(text, at, length);
        at += length;
    }
    return result;
}

bool Utils::arrayContainsString(const engine::Array* array, const std::string& text) {
    return tree::containsText(array, text);
}

Node* Utils::getChildByTagRecursive(Node* node, int tag) {
    if (!node)
        return nullptr;
    // All direct children are checked before any subtree, then the subtrees are searched one after
    // another. The starting node itself is not tested.
    if (Node* direct = node->child(tag))
        return direct;
    for (Node* child : node->children())
        if (Node* found = getChildByTagRecursive(child, tag))
            return found;
    return nullptr;
}

Node* Utils::getChildByStringTagRecursive(Node* node, const std::string& tag) {
    return KeloUtil::findFirstChildByTag(node, tag, false);
}

void Utils::removeAllChildWithTag(int tag, Node* node) {
    KeloUtil::Nodes tagged;
    // The nodes are collected first, because removing them during the search would change the list
    // being walked.
    KeloUtil::findAllChildsByTag(node, tag, tagged, 1, false);
    for (Node* child : tagged)
        node->remove(child);
}

Node* Utils::readNodeFromLayout(const std::string& file, float x, float y) {
    Node* root = KeloUtil::loadLayout(file, nullptr);
    if (root)
        root->setPosition({x, y});
    return root;
}

Sprite* Utils::loadSprite(const std::string& plist, const std::string& textureFile, const std::string& frameName) {
    // Texture and sheet are loaded before the frame is looked up by its name.
    engine::TextureCache::shared().load(textureFile);
    engine::FrameCache::shared().loadSheet(plist);
    return Sprite::fromFrame(frameName);
}

// Draws the sprite 24 times, every 15 degrees on a circle of radius `size`, into a texture of its
// own; together the copies form the outline. The caller gets a new sprite and still has to add it
// to a node. Null means there was no texture to draw from or to.
Sprite* Utils::createStroke(Sprite* sprite, int size, engine::Color color, uint8_t opacity) {
    if (!sprite || !sprite->texture())
        return nullptr;
    const auto [width, height] = sprite->texture()->size();
    const float radius = size;
    // The margin of `size` on each side holds the shifted copies: a 100 by 50 texture with size 3
    // needs 106 by 56.
    const auto target =
        engine::RenderTexture::withSize({std::trunc(width + 2 * radius), std::trunc(height + 2 * radius)});
    if (!target)
        return nullptr;

    // The sprite itself serves as the brush, so its look and position are saved here and put back
    // after the capture.
    const Vec2 position = sprite->position();
    const engine::Color ownColor = sprite->color();
    const bool visible = sprite->isVisible();
    const engine::Blend blend = sprite->blend();
    const auto setLook = [sprite](engine::Color tint, uint8_t alpha, bool shown, engine::Blend function) {
        sprite->setColor(tint);
        sprite->setOpacity(alpha);
        sprite->setVisible(shown);
        sprite->setBlend(function);
    };

    // Colours are premultiplied, so this is "source alpha, one".
    setLook(color, opacity, true, engine::Blend::additive());
    // With the anchor in the middle, the 100 by 50 example gives (53, 28), and the first copy is
    // drawn at (53, 31).
    const Vec2 center{radius + sprite->anchor().x * width, radius + sprite->anchor().y * height};
    target->capture(true, [&](engine::Renderer& renderer) {
        for (int degrees = 0; degrees < 360; degrees += kStrokeStepDegrees) {
            const float angle = degrees * kRadiansPerDegree;
            sprite->setPosition(center + Vec2{std::sin(angle), std::cos(angle)} * radius);
            sprite->visit(renderer);
        }
    });
    // The old opacity comes back from the alpha of the saved colour.
    setLook(ownColor, ownColor.a, visible, blend);
    sprite->setPosition(position);

    Sprite* stroke = target->makeSprite();
    stroke->setPosition(position + Vec2{width / 2, height / 2});
    return stroke;
}

const char* Utils::getAppID() {
    return config::kPackageId;
}

const char* Utils::getUrlScheme() {
    return config::kUrlScheme;
}

const char* Utils::getOtherAppID(int index) {
    // Index 0 is the one entry here and in `getOtherAppUrlScheme`; callers must expect null for
    // any other.
    return index == 0 ? config::kOtherAppId : nullptr;
}

const char* Utils::getOtherAppUrlScheme(int index) {
    return index == 0 ? config::kOtherAppUrlScheme : nullptr;
}
