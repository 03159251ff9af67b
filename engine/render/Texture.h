#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// A picture on the GPU, premultiplied, with its first row at the top.
class Texture : public Object {
public:
    /// From tightly packed premultiplied RGBA bytes (null leaves it undefined), `scale` pixels to a point.
    /// Null when the size is not possible.
    static Ref<Texture> fromPixels(int width, int height, const uint8_t* rgba, float scale = 1,
                                   bool opaque = false);
    /// Premultiplied pixels, top row first; none when the file could not be decoded.
    struct Picture {
        int width = 0, height = 0;
        std::vector<Color> pixels;
        bool opaque = false;
    };
    /// Null for a picture without pixels.
    static Ref<Texture> fromPicture(const Picture& picture, float scale);
    /// Stands for a picture of that size, which `decode` is asked for only when its pixels are first needed, or by
    /// `decodeTogether`. So `decode` must be safe on any thread.
    static Ref<Texture> deferred(int width, int height, float scale, std::function<Picture()> decode);
    /// Decodes the pictures of those that are deferred, several at a time, so that a frame that shows many new
    /// pictures waits for the slowest of them rather than for all in turn.
    static void decodeTogether(std::vector<Texture*> textures);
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

    std::function<Picture()> m_decode;
    std::optional<Picture> m_decoded;
    unsigned m_name = 0;
    int m_width = 0, m_height = 0;
    float m_scale = 1;
    bool m_opaque = false, m_smooth = true;
};

} // namespace engine
