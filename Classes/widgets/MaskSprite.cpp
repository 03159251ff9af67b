/*
 * Draws an image through a mask into a texture, which this sprite then shows flipped in y.
 */
#include "Classes/widgets/MaskSprite.h"

MaskSprite::MaskSprite(engine::Sprite* image, engine::Sprite* mask) {
    const engine::Size scaled{image->size().width * image->scaleX(), image->size().height * image->scaleY()};
    image->setScale(image->scaleX());
    image->setPosition(scaled.center());
    // The mask's own position counts as an offset from the image's centre.
    mask->setPosition(mask->position() + image->position());
    render(*image, *mask, scaled);
    setFlippedY(true);
}

void MaskSprite::render(engine::Sprite& image, engine::Sprite& mask, engine::Size size) {
    // Without fractions, widths of 100.2 and 100.9 share one target.
    const engine::Size whole{std::trunc(size.width), std::trunc(size.height)};
    // A sweep renders every frame, so a texture that still fits is used again.
    if (!m_target || m_target->size() != whole)
        m_target = engine::RenderTexture::withSize(whole);
    if (!m_target)
        return;
    // Multiplies the image by the alpha already in the target and discards what was there. The
    // mask must therefore be drawn first: the image stays where the mask is opaque and vanishes
    // where it is clear.
    image.setBlend({engine::Blend::DstAlpha, engine::Blend::Zero});
    m_target->capture(true, [&](engine::Renderer& renderer) {
        mask.visit(renderer);
        image.visit(renderer);
    });
    setTexture(m_target->texture());
}
