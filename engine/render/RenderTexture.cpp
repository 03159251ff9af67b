/*
 * Makes an offscreen framebuffer from a texture and a stencil buffer, and redirects the shared
 * renderer into it for the length of one callback. Creation ends with an empty capture, which
 * clears the new buffers. Each capture saves the renderer's surface and transform and puts them
 * back, so captures can be nested.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {

Ref<RenderTexture> RenderTexture::withSize(Size points) {
    constexpr float kAbsurd = 1e6f;
    // Written as a negated conjunction so that NaN is refused too.
    if (!(points.width >= 1 && points.height >= 1 && points.width < kAbsurd && points.height < kAbsurd))
        return nullptr;
    const Vec2 frameScale = Director::shared().frameScale();
    // The width is rounded up and the density is taken from the result, so the texture is exactly
    // as wide in points as asked. At a scale of 1.5, 33.4 points give 51 pixels and a density of
    // about 1.527; 20 points of height then give 31 pixels.
    const int width = std::ceil(points.width * std::max(frameScale.x, frameScale.y));
    const float density = width / points.width;
    const int height = std::max(1L, std::lround(points.height * density));

    Ref<RenderTexture> target = new RenderTexture;
    target->m_size = points;
    target->m_texture = Texture::fromPixels(width, height, nullptr, density);
    if (!target->m_texture)
        return nullptr;

    // Quads still queued belong to the framebuffer that is bound now, so they go out before it
    // changes.
    Renderer::shared().flush();
    glGenRenderbuffers(1, &target->m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target->m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &target->m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->m_texture->glName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->m_stencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, Renderer::shared().surface().framebuffer);
    if (!complete)
        return nullptr;
    // The texture was made without pixels, so its content is undefined until this clear.
    target->capture(true, [](Renderer&) {});
    return target;
}

RenderTexture::~RenderTexture() {
    // GL ignores the name 0, so a target that was given up half-made can be destroyed as well.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
}

Sprite* RenderTexture::makeSprite() const {
    Sprite* sprite = Sprite::fromTexture(m_texture);
    sprite->setFlippedY(true);
    return sprite;
}

void RenderTexture::capture(bool clear, const std::function<void(Renderer&)>& drawing) {
    Renderer& renderer = Renderer::shared();
    const Renderer::Surface outerSurface = renderer.surface();
    const Affine outerTransform = renderer.transform();
    const Rect pixels{0, 0, float(m_texture->pixelWidth()), float(m_texture->pixelHeight())};
    renderer.setSurface({m_framebuffer, pixels, m_size});
    renderer.setTransform({});
    // Read only after the surface has changed, because that change flushes the outer quads, which
    // still need their stencil test.
    const bool stencilWasOn = glIsEnabled(GL_STENCIL_TEST);
    glDisable(GL_STENCIL_TEST);

    if (clear)
        renderer.clear({0, 0, 0, 0});
    drawing(renderer);

    // Changing the surface flushes what was drawn, so it must come before the stencil test is
    // switched on again.
    renderer.setSurface(outerSurface);
    renderer.setTransform(outerTransform);
    if (stencilWasOn)
        glEnable(GL_STENCIL_TEST);
}

} // namespace engine
