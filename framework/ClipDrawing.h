#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

/// Steps that the clipping nodes share. Children are taken in their stored order, and may change meanwhile.
namespace clip {

/// Visits the leading children of negative z-order, and gives the place of the first one after them.
size_t visitBackChildren(engine::Node& node, engine::Renderer& renderer);
void visitChildrenFrom(size_t first, engine::Node& node, engine::Renderer& renderer);

/// The program that draws only the texels whose alpha is above `threshold`.
engine::Shader* alphaTestShader(float threshold);

/// A scissor rectangle that takes in all of `local`, a rectangle in the current coordinates. Inside it, opening a
/// stencil level costs only that area, and content that lies outside is not drawn at all.
engine::Rect scissorAround(const engine::Rect& local, const engine::Renderer& renderer);

} // namespace clip
