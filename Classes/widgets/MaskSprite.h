#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

/// Shows an image only where a mask is opaque.
class MaskSprite : public engine::Sprite {
public:
    /// Moves `image` to the middle of the picture and `mask` along with it.
    MaskSprite(engine::Sprite* image, engine::Sprite* mask);
    static MaskSprite* create(engine::Sprite* image, engine::Sprite* mask) {
        return engine::create<MaskSprite>(image, mask);
    }

    /// Renders again, at the image's unscaled size, with both where they now stand.
    void setImageAndMask(engine::Sprite* image, engine::Sprite* mask) { render(*image, *mask, image->size()); }

private:
    void render(engine::Sprite& image, engine::Sprite& mask, engine::Size size);

    engine::Ref<engine::RenderTexture> m_target;
};
