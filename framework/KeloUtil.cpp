/*
 * Searches node trees, gathers input receivers and offers small helpers for points and sprites.
 * The first-match searches share one recursive template, where overloads of `hasTag` tell text
 * tags from numbers; the searches for many nodes go through `collect`, each with its own test.
 * Those append to the caller's vector, and the plain pointers in it do not keep the nodes alive.
 */
#include "framework/KeloUtil.h"

#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using engine::Node;

namespace {

bool hasTag(const Node& node, int tag) {
    return node.tag() == tag;
}

bool hasTag(const Node& node, const std::string& tag) {
    return node.hasTagStr(tag);
}

template <class Tag>
Node* findFirst(Node* node, const Tag& tag, bool includeSelf) {
    // One return serves two cases: a null node yields null, and a start node that matches yields
    // itself.
    if (!node || (includeSelf && hasTag(*node, tag)))
        return node;
    // The caller's flag concerns the start node only, so children are always tested. A subtree is
    // finished before its next sibling, so a deep match under the first child wins over the second
    // child itself.
    for (Node* child : node->children())
        if (Node* found = findFirst(child, tag, true))
            return found;
    return nullptr;
}

} // namespace

Node* KeloUtil::findFirstChildByTag(Node* node, const std::string& tag, bool includeSelf) {
    return findFirst(node, tag, includeSelf);
}

Node* KeloUtil::findFirstChildByTag(Node* node, int tag, bool includeSelf) {
    return findFirst(node, tag, includeSelf);
}

void KeloUtil::findAllChildsByTag(Node* node, int tag, Nodes& found, int depth, bool includeSelf) {
    collect(node, found, depth, includeSelf, [&](const Node& candidate) { return hasTag(candidate, tag); });
}

void KeloUtil::findAllChildsByTag(Node* node, const std::string& tag, Nodes& found, int depth, bool includeSelf) {
    collect(node, found, depth, includeSelf, [&](const Node& candidate) { return hasTag(candidate, tag); });
}

// `collect` takes its target type from the vector. A node that is not a `Touchable` fails the cast
// and is passed over, but its children are still visited.
void KeloUtil::findAllTouchEnable(Node* node, bool includeSelf, Touchables& found) {
    collect(node, found, kAnyDepth, includeSelf, std::mem_fn(&engine::Touchable::isTouchEnabled));
}

KeloUtil::Touchables KeloUtil::findAllTouchEnable(Node* node, bool includeSelf) {
    Touchables found;
    findAllTouchEnable(node, includeSelf, found);
    return found;
}

void KeloUtil::findAllKeyPadEnable(Node* node, bool includeSelf, Keypadables& found) {
    collect(node, found, kAnyDepth, includeSelf, std::mem_fn(&engine::Keypadable::isKeypadEnabled));
}

KeloUtil::Keypadables KeloUtil::findAllKeyPadEnable(Node* node, bool includeSelf) {
    Keypadables found;
    findAllKeyPadEnable(node, includeSelf, found);
    return found;
}

// The pointers are used unchecked, so the receivers must still exist when a sweep is undone.
void KeloUtil::setAllTouchEnable(const Touchables& receivers, bool enabled) {
    for (engine::Touchable* receiver : receivers)
        receiver->setTouchEnabled(enabled);
}

void KeloUtil::setAllKeyPadEnable(const Keypadables& receivers, bool enabled) {
    for (engine::Keypadable* receiver : receivers)
        receiver->setKeypadEnabled(enabled);
}

bool KeloUtil::isPositionInsideNode(const Node* node, engine::Vec2 point) {
    return node && node->localBounds().contains(point);
}

engine::Vec2 KeloUtil::getCenterOfContentSize(const Node* node) {
    return node ? node->size().center() : engine::Vec2{};
}

engine::Ref<engine::Sprite> KeloUtil::newResizedSprite(engine::Sprite* sprite, int width, int height) {
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    const auto target = sprite ? engine::RenderTexture::withSize(size) : nullptr;
    if (!target)
        return nullptr;
    // A sprite without a frame skips the drawing but still yields a sprite of the target.
    if (const engine::Frame* frame = sprite->frame())
        target->capture(true, [&](engine::Renderer& renderer) {
            // A fresh sprite is drawn so that the original's own position, scale and anchor have
            // no influence on the copy.
            engine::Sprite* copy = engine::Sprite::fromFrame(sprite->frame());
            copy->setAnchor({0, 0});
            // A frame of 100 by 50 bound for 200 by 25 is scaled by 2 across and by 0.5 upwards.
            copy->setScale(size.width / frame->size.width, size.height / frame->size.height);
            copy->visit(renderer);
        });
    return target->makeSprite();
}
