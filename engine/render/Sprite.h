#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one picture, anchored at its centre. Its size is the picture's.
class Sprite : public Node {
public:
    /// Pooled. Null when the picture is missing (which has been logged).
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFrame(Frame* frame);
    static Sprite* fromTexture(Texture* texture);

    /// An empty sprite.
    Sprite();

    Frame* frame() const { return m_frame; }
    Texture* texture() const { return m_frame ? m_frame->texture.get() : nullptr; }
    /// Every change of picture ends up here. Null shows nothing.
    virtual void setFrame(Frame* frame);
    /// Shows the frame of that name, or the whole picture of that file; nothing when it is missing.
    void setFrameNamed(const std::string& frameName);
    void setFile(const std::string& file);
    /// Shows the whole texture.
    virtual void setTexture(Texture* texture);
    /// Shows a part of the present texture, in points from its top left.
    virtual void setTextureRect(const Rect& rect);

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer) override;

private:
    Ref<Frame> m_frame;
    Blend m_blend = Blend::normal();
    bool m_flippedX = false, m_flippedY = false;
};

} // namespace engine
