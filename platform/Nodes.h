#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"
#include "platform/Utils.h"

/// For the nodes that a layout may lack: each of these does nothing with null, or with a node of another kind.
namespace nodes {

/// By tag, at any depth below `root`.
template <class T = engine::Node>
T* find(engine::Node* root, int tag) {
    return root ? dynamic_cast<T*>(Utils::getChildByTagRecursive(root, tag)) : nullptr;
}

inline void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

inline void write(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::TextNode*>(node))
        label->setText(text);
}

inline void write(engine::Node* root, int tag, const std::string& text) {
    write(find(root, tag), text);
}

inline void showFrame(engine::Node* node, const std::string& frameName) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setFrameNamed(frameName);
}

inline void showFile(engine::Node* node, const std::string& file) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setFile(file);
}

/// Reads a layout at `point` onto `parent`. Null when it cannot be read.
inline engine::Node* addLayout(engine::Node* parent, const std::string& layout, engine::Vec2 point, int z,
                               int tag = engine::Node::kNoTag) {
    engine::Node* root = Utils::readNodeFromLayout(layout, point.x, point.y);
    if (parent)
        parent->add(root, z, tag);
    return root;
}

} // namespace nodes
