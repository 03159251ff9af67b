#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Shader;

/// Collects quads and draws each run that shares texture, shader and blend function in one call.
///
/// Code that sets GL state itself (stencil, masks, programs…) calls `flush` first, so that the quads before it are
/// drawn with the old state. Nothing is needed afterwards: every batch sets all the state that it relies on.
class Renderer {
public:
    struct Material {
        /// Null draws the plain colour.
        Texture* texture = nullptr;
        /// Null takes the stock program for a textured or a plain quad.
        Shader* shader = nullptr;
        Blend blend = Blend::normal();
    };
    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<Vec2, 4>;

    static Renderer& shared();

    /// Draws the part `source` of the texture (in its points, from its top left; a negative extent mirrors) into
    /// `target`, which is in the current coordinates. `color` is not premultiplied. What is out of sight costs
    /// nothing.
    void drawRect(const Material& material, const Rect& target, const Rect& source, Color color);
    /// The same for any four corners and texture coordinates from 0 to 1.
    void drawQuad(const Material& material, const Corners& corners, const Corners& uv, Color color);
    void fillRect(const Rect& target, Color color, Blend blend = Blend::normal());
    /// Fills all of the current surface, whatever the transform.
    void fillSurface(Color color);
    void flush();

    /// From the current coordinates to the world's (inside a render texture, the texture's).
    const Affine& transform() const { return m_transform; }
    void setTransform(const Affine& transform) { m_transform = transform; }
    /// Whether anything of a rectangle in the current coordinates lies in the surface and the scissor.
    bool isInSight(const Rect& rect) const;

    /// The scissor rectangle in world points, or none.
    const std::optional<Rect>& scissor() const { return m_surface.scissor; }
    void setScissor(const std::optional<Rect>& rect);

    /// A frame that nobody will see is walked without filling pixels. Render textures are always filled.
    bool isFilling() const { return m_filling || m_surface.framebuffer != 0; }
    void setFilling(bool filling) { m_filling = filling; }

    /// What is drawn into: `extent` in points is stretched over `viewport` in pixels.
    struct Surface {
        unsigned framebuffer = 0;
        Rect viewport{0, 0, 640, 960};
        Size extent{640, 960};
        std::optional<Rect> scissor{};
    };
    const Surface& surface() const { return m_surface; }
    void setSurface(const Surface& surface);
    /// Clears the colour to `color` (premultiplied as it is) and the stencil to 0.
    void clear(Color color);
    /// The surface's viewport as RGBA bytes, top row first.
    std::vector<uint8_t> readPixels();

    /// Counts since the start of the run.
    struct Statistics {
        long drawCalls = 0, quads = 0;
    };
    const Statistics& statistics() const { return m_statistics; }

private:
    struct Vertex {
        Vec2 position, uv;
        Color color;
    };

    Rect sight() const;
    void applyScissor() const;

    Affine m_transform;
    Surface m_surface;
    bool m_filling = true;
    Material m_material;
    Ref<Texture> m_heldTexture;
    bool m_tinted = false;
    std::vector<Vertex> m_vertices;
    Statistics m_statistics;
};

/// Applies a further transform until the end of the block.
class TransformScope {
public:
    TransformScope(Renderer& renderer, const Affine& local) : m_renderer(renderer), m_outer(renderer.transform()) {
        renderer.setTransform(m_outer * local);
    }
    ~TransformScope() { m_renderer.setTransform(m_outer); }
    TransformScope(const TransformScope&) = delete;

private:
    Renderer& m_renderer;
    Affine m_outer;
};

/// Narrows the scissor to a rectangle in world points until the end of the block.
class ScissorScope {
public:
    ScissorScope(Renderer& renderer, const Rect& rect) : m_renderer(renderer), m_outer(renderer.scissor()) {
        renderer.setScissor(m_outer ? m_outer->intersection(rect) : rect);
    }
    ~ScissorScope() { m_renderer.setScissor(m_outer); }
    ScissorScope(const ScissorScope&) = delete;

private:
    Renderer& m_renderer;
    std::optional<Rect> m_outer;
};

} // namespace engine
