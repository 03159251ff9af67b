/*
 * Holds the drawing steps that the clipping nodes have in common: visiting children in two parts,
 * preparing the alpha test and sizing the scissor.
 */
#include "framework/ClipDrawing.h"

#include "engine/render/Shader.h"

using engine::Node;

namespace clip {
namespace {

/// In points. It leaves the exact edge to the stencil, however the scissor is rounded to pixels.
constexpr float kScissorSlack = 4;

} // namespace

size_t visitBackChildren(Node& node, engine::Renderer& renderer) {
    // An index checked against the current size survives children being added or removed during a
    // visit, where an iterator might not. Z-orders of -1, 0, -2 give 1, as the first non-negative
    // child ends the run.
    size_t i = 0;
    for (; i < node.children().size() && node.children()[i]->zOrder() < 0; ++i)
        node.children()[i]->visit(renderer);
    return i;
}

void visitChildrenFrom(size_t first, Node& node, engine::Renderer& renderer) {
    for (size_t i = first; i < node.children().size(); ++i)
        node.children()[i]->visit(renderer);
}

engine::Shader* alphaTestShader(float threshold) {
    engine::Shader* shader = engine::Shader::named(engine::Shader::kTextureColorAlphaTest);
    shader->setUniform("u_alpha_value", threshold);
    return shader;
}

engine::Rect scissorAround(const engine::Rect& local, const engine::Renderer& renderer) {
    // The caller must already have applied its own transform to the renderer. A box at (10, 20) of
    // 100 by 50 becomes (6, 16) and 108 by 58.
    const engine::Rect box = renderer.transform().apply(local);
    return {box.x - kScissorSlack, box.y - kScissorSlack, box.width + 2 * kScissorSlack,
            box.height + 2 * kScissorSlack};
}

} // namespace clip
