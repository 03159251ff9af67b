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

inline void showFrame(engine::Node* node, const std::string& frameName) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setFrameNamed(frameName);
}

} // namespace nodes
