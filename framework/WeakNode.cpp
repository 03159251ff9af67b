#include "framework/WeakNode.h"

#include "engine/scene/Node.h"

namespace {

constexpr const char* kLifetimeKey = "#lifetime";

/// Only its node holds it, so it dies with the node.
struct Lifetime : engine::Object {
    std::shared_ptr<char> token = std::make_shared<char>();
};

} // namespace

WeakNode::WeakNode(engine::Node* node) : m_node(node) {
    if (!node)
        return;
    if (!node->userObject(kLifetimeKey))
        node->setUserObject(engine::make<Lifetime>(), kLifetimeKey);
    m_lifetime = static_cast<Lifetime*>(node->userObject(kLifetimeKey))->token;
}
