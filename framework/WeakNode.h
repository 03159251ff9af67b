#pragma once

#include <memory>

namespace engine {
class Node;
}

/// A pointer to a node that owns nothing and turns null when the node is destroyed. Commands live inside the nodes
/// that they act on, so owning those would keep both alive for ever.
class WeakNode {
public:
    WeakNode(engine::Node* node = nullptr);

    engine::Node* get() const { return m_lifetime.expired() ? nullptr : m_node; }

private:
    engine::Node* m_node;
    std::weak_ptr<char> m_lifetime;
};
