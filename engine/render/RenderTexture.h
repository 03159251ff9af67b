#pragma once

#include "engine/render/Renderer.h"

#include <functional>

namespace engine {

class Sprite;

/// A texture to draw into, with a stencil buffer of its own, as dense in pixels as the frame. It starts
/// transparent. What is drawn lands upside down, so a sprite that shows it is flipped in y.
class RenderTexture : public Object {
public:
    /// Null when it cannot be made.
    static Ref<RenderTexture> withSize(Size points);
    ~RenderTexture() override;

    Size size() const { return m_size; }
    Texture* texture() const { return m_texture; }
    /// A pooled sprite that shows the texture the right way up.
    Sprite* makeSprite() const;

    /// Sends what `drawing` draws into the texture, with the origin at its bottom left and without the outer
    /// transform, scissor and stencil test. Clears to transparent first when `clear` is set.
    void capture(bool clear, const std::function<void(Renderer&)>& drawing);

private:
    RenderTexture() = default;

    Size m_size;
    Ref<Texture> m_texture;
    unsigned m_framebuffer = 0, m_stencil = 0;
};

} // namespace engine
