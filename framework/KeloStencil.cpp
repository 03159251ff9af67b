/*
 * Clips drawing to a mask by giving each nested level its own bit of the stencil buffer. Opening a
 * level saves the GL state, clears its bit over the surface and lets the mask set it; the content
 * is then drawn only where the bits of this and all outer levels are set. The open level is
 * counted in a static, so levels must be closed in the reverse order of opening.
 */
#include "framework/KeloStencil.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

using engine::Renderer;

bool KeloStencil::begin_before_draw_mask() {
    m_active = g_currentLayer < kLastLayer;
    if (!m_active)
        return false;
    const unsigned levelMask = 1u << ++g_currentLayer;
    // At level 2 the level mask is 4 and this is 7, which covers levels 0 to 2.
    m_upToMask = levelMask | (levelMask - 1);

    // Drawing that is still queued must go out under the old state, here and before the later
    // changes.
    Renderer::shared().flush();
    m_saved.enabled = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &m_saved.writeMask);
    glGetIntegerv(GL_STENCIL_FUNC, &m_saved.function);
    glGetIntegerv(GL_STENCIL_REF, &m_saved.reference);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &m_saved.valueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &m_saved.stencilFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &m_saved.depthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &m_saved.depthPass);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &m_saved.depthWriteMask);

    glEnable(GL_STENCIL_TEST);
    // Only this level's bit can be written, so clearing it leaves the outer masks intact.
    glStencilMask(levelMask);
    glDepthMask(GL_FALSE);
    // Every fragment fails, so nothing reaches the colour buffer and the fail operation does the writing.
    glStencilFunc(GL_NEVER, levelMask, levelMask);
    glStencilOp(GL_ZERO, GL_KEEP, GL_KEEP);
    drawFullScreenQuadClearStencil();
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    return true;
}

void KeloStencil::drawFullScreenQuadClearStencil() {
    Renderer::shared().fillSurface(engine::Color{});
    Renderer::shared().flush();
}

void KeloStencil::process_before_draw_child() {
    if (!m_active)
        return;
    Renderer::shared().flush();
    // Depth writing is given back here already, since only the mask had to be kept out of the
    // depth buffer.
    glDepthMask(m_saved.depthWriteMask);
    glStencilFunc(GL_EQUAL, m_upToMask, m_upToMask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void KeloStencil::end() {
    if (!m_active)
        return;
    m_active = false;
    Renderer::shared().flush();
    glStencilFunc(m_saved.function, m_saved.reference, m_saved.valueMask);
    glStencilOp(m_saved.stencilFail, m_saved.depthFail, m_saved.depthPass);
    glStencilMask(m_saved.writeMask);
    if (!m_saved.enabled)
        glDisable(GL_STENCIL_TEST);
    --g_currentLayer;
}
