/*
 * Draws a node whose children play three parts by position: back children, one mask, and clipped
 * content. With z-orders -1, 0, 0 the first is drawn whole, the second fills the stencil and the
 * third is clipped by it.
 */
#include "framework/KeloClipNode.h"

#include "engine/render/Shader.h"
#include "framework/ClipDrawing.h"
#include "framework/KeloStencil.h"
#include "framework/KeloUtil.h"

using engine::Shader;

void KeloClipNode::visit(engine::Renderer& renderer) {
    if (!isVisible())
        return;
    const engine::TransformScope transformed(renderer, transform());
    const size_t mask = clip::visitBackChildren(*this, renderer);
    KeloStencil stencil;
    // Without a mask the stencil is not even begun, and only the back children, already drawn, are
    // seen.
    if (mask >= children().size() || !stencil.begin_before_draw_mask())
        return;
    drawMask(*children()[mask], renderer);
    stencil.process_before_draw_child();
    clip::visitChildrenFrom(mask + 1, *this, renderer);
    stencil.end();
}

void KeloClipNode::drawMask(Node& mask, engine::Renderer& renderer) const {
    std::vector<Node*> textured;
    KeloUtil::findAllChildsByClass(&mask, textured, KeloUtil::kAnyDepth, true);
    // Nodes with a special shader keep it. This also makes it right to give every node left in the
    // list the standard shader afterwards.
    std::erase_if(textured, [](const Node* node) { return node->shader() != Shader::standard(); });

    // A plain textured quad would mark its whole rectangle in the stencil; the alpha test discards
    // the transparent texels.
    Shader* alphaTest = clip::alphaTestShader(m_alphaThreshold);
    for (Node* node : textured)
        node->setShader(alphaTest);
    mask.visit(renderer);
    for (Node* node : textured)
        node->setShader(Shader::standard());
}
