/*
 * Stores the first text without `change`, whose `invalidate` is pure virtual during construction.
 */
#include "engine/text/TextNode.h"

#include "engine/render/Shader.h"

namespace engine {

TextNode::TextNode(std::string text) : m_text(std::move(text)) {
    setAnchor({0.5f, 0.5f});
    setShader(Shader::standard());
}

} // namespace engine
