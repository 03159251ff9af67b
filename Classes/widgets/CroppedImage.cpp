/*
 * Takes on a sprite's size, centres the sprite in it and reveals one horizontal band.
 */
#include "Classes/widgets/CroppedImage.h"

void CroppedImage::setValue(engine::Node* sprite, float scale, float offset) {
    setAnchor({0.5f, 0.5f});
    m_cropScale = scale;
    m_offset = offset;
    if (!sprite)
        return;
    setSize(sprite->size());
    sprite->setPosition(size().center());
    add(sprite);
}

engine::Rect CroppedImage::revealed() const {
    const engine::Rect whole = bounds();
    // The rectangle counts from its bottom edge: with a top of 400 and an offset of 10, the band
    // runs from 224 to 410.
    return {whole.x, whole.top() + m_offset - kBandHeight, whole.width, kBandHeight};
}
