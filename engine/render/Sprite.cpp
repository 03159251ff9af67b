/*
 * Shows a frame, which is a texture with a part of it and a placement. Files, names, textures and
 * part rectangles are all turned into a frame, and setting it also sets the node's size. Drawing
 * works out where the part lies within that size, applies the mirroring and leaves the rest to the
 * renderer.
 */
#include "engine/render/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::fromFile(const std::string& file) {
    return fromTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    return fromFrame(FrameCache::shared().frame(frameName));
}

// A null frame gives a null sprite, so a failed lookup passes straight through the other
// factories.
Sprite* Sprite::fromFrame(Frame* frame) {
    Sprite* sprite = frame ? create<Sprite>() : nullptr;
    if (sprite)
        sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::fromTexture(Texture* texture) {
    return texture ? fromFrame(make<Frame>(texture)) : nullptr;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
    setShader(Shader::standard());
}

void Sprite::setFrame(Frame* frame) {
    m_frame = frame;
    setSize(frame ? frame->size : Size{});
}

void Sprite::setFrameNamed(const std::string& frameName) {
    setFrame(FrameCache::shared().frame(frameName));
}

void Sprite::setFile(const std::string& file) {
    setTexture(TextureCache::shared().load(file));
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? make<Frame>(texture) : nullptr);
}

// Makes a new frame rather than changing the present one, which others may hold too. Without a
// picture there is no texture to take a part of, so nothing happens.
void Sprite::setTextureRect(const Rect& rect) {
    if (m_frame)
        setFrame(make<Frame>(texture(), rect));
}

void Sprite::draw(Renderer& renderer) {
    if (!m_frame || !renderer.isFilling())
        return;
    const Frame& frame = *m_frame;
    Rect source = frame.rect;
    // The offset counts down from the top, while the node's y counts up. In a frame 100 high, a
    // part 30 high with offset 10 lies at y 60.
    Rect target{frame.offset.x, frame.size.height - frame.offset.y - source.height, source.width, source.height};
    if (m_flippedX) {
        target.x = frame.size.width - target.right();
        // Moves the start to the far edge and negates the width, so the same texels are read
        // backwards: x 5 and width 30 become x 35 and width -30.
        source.x += std::exchange(source.width, -source.width);
    }
    if (m_flippedY) {
        target.y = frame.size.height - target.top();
        source.y += std::exchange(source.height, -source.height);
    }
    renderer.drawRect({frame.texture, shader(), m_blend}, target, source, drawnColor());
}

} // namespace engine
