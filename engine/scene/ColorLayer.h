#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour. Its children do not fade with it.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = {0, 0, 0, 0});
    ColorLayer(Color color, Size size);

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    void draw(Renderer& renderer) override;

private:
    Blend m_blend = Blend::normal();
};

} // namespace engine
