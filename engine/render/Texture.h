#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {

/// A picture on the GPU, premultiplied, with its first row at the top.
class Texture : public Object {
public:
    /// From tightly packed premultiplied RGBA bytes (null leaves it undefined), `scale` pixels to a point.
    /// Null when the size is not possible.
    static Ref<Texture> fromPixels(int width, int height, const uint8_t* rgba, float scale = 1,
                                   bool opaque = false);
    /// Stands for a picture of that size, which `make` is asked for only when its pixels are first needed.
    static Ref<Texture> deferred(int width, int height, float scale, std::function<Ref<Texture>()> make);
    ~Texture() override;

    /// In points.
    Size size() const { return {m_width / m_scale, m_height / m_scale}; }
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    float scale() const { return m_scale; }
    /// Has no translucent pixel, so it can be drawn without blending.
    bool isOpaque();
    unsigned glName();
    /// Linear filtering (the default) or nearest.
    void setSmooth(bool smooth);

private:
    Texture() = default;
    void makeIfDeferred();

    std::function<Ref<Texture>()> m_make;
    unsigned m_name = 0;
    int m_width = 0, m_height = 0;
    float m_scale = 1;
    bool m_opaque = false, m_smooth = true;
};

} // namespace engine
