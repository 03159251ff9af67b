/*
 * Draws a layer's content through a stencil shaped like its rectangle, inside a slightly larger
 * scissor.
 */
#include "framework/KeloClipLayer.h"

#include "framework/ClipDrawing.h"
#include "framework/KeloStencil.h"

void KeloClipLayer::visit(engine::Renderer& renderer) {
    if (!isVisible())
        return;
    // The transform has to come first, because scissorAround reads it from the renderer.
    const engine::TransformScope transformed(renderer, transform());
    const engine::ScissorScope scissor(renderer, clip::scissorAround(localBounds(), renderer));
    KeloStencil stencil;
    if (!stencil.begin_before_draw_mask())
        return;
    renderer.fillRect(localBounds(), engine::Color{});
    stencil.process_before_draw_child();
    // The layer's own draw is empty, so the background needs this explicit call to the base class.
    if (m_useBackgroundColor)
        ColorLayer::draw(renderer);
    drawContent(renderer);
    stencil.end();
}
