#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Holds one layout inside another.
class SubLayout : public Node {
public:
    /// The root of the inner layout.
    Node* content() const { return m_content; }
    void setContent(Node* content) {
        m_content = content;
        add(content);
    }

private:
    Ref<Node> m_content;
};

} // namespace engine
