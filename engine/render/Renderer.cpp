/*
 * Turns rectangles and quads into vertices in world points and queues them until the material
 * changes, the batch is full or somebody calls for a flush. A flush sets the GL state the batch
 * relies on and draws it in one call. Changes of surface or scissor, clearing and reading pixels
 * all flush first, so queued quads meet the state they were queued under. Transforms need no
 * flush, as they are applied when a quad is queued.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {
// 4096 quads have 16384 vertices, so the highest index is 16383.
constexpr size_t kMaxQuads = 4096; // indices are 16 bits wide

// Two triangles to a quad, sharing the diagonal between corners 1 and 2. Quad 1 gets 4, 5, 6, 6,
// 5, 7.
const std::vector<GLushort>& quadIndices() {
    static const auto indices = [] {
        std::vector<GLushort> list;
        for (size_t quad = 0; quad < kMaxQuads; ++quad) {
            for (const int corner : {0, 1, 2, 2, 1, 3})
                list.push_back(quad * 4 + corner);
        }
        return list;
    }();
    return indices;
}

Renderer::Corners cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.top()}, {rect.right(), rect.top()}}};
}

// Adding 127 before the division rounds to the nearest value: channel 200 at alpha 128 becomes
// 100.
Color premultiplied(Color color) {
    const auto scale = [&](uint8_t channel) { return uint8_t((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}
} // namespace

Renderer& Renderer::shared() {
    // Never deleted, so it stays usable while other static objects are destroyed.
    static auto* instance = new Renderer;
    return *instance;
}

// The visible part of the surface in world points: all of it, cut down by the scissor if there is
// one.
Rect Renderer::sight() const {
    const Rect all = Rect::of({}, m_surface.extent);
    return m_surface.scissor ? all.intersection(*m_surface.scissor) : all;
}

bool Renderer::isInSight(const Rect& rect) const {
    const Rect seen = sight();
    return seen.width > 0 && seen.height > 0 && seen.intersects(m_transform.apply(rect));
}

void Renderer::drawRect(const Material& material, const Rect& target, const Rect& source, Color color) {
    if (!isFilling() || !isInSight(target))
        return;
    // Without a texture a size of 1 by 1 keeps the divisions below valid.
    const Size size = material.texture ? material.texture->size() : Size{1, 1};
    // The source counts down from the top but the target's corners start at the bottom, so v
    // starts at the lower edge and runs backwards. For a source 16 high at the top of a texture 64
    // high, v goes from 0.25 at the bottom to 0 at the top.
    const Rect uv{source.x / size.width, source.top() / size.height, source.width / size.width,
                  -source.height / size.height};
    drawQuad(material, cornersOf(target), cornersOf(uv), color);
}

// Settles the defaults and the cheapest blend first, so that the comparison with the current batch
// sees the final material.
void Renderer::drawQuad(const Material& material, const Corners& corners, const Corners& uv, Color color) {
    if (!isFilling())
        return;
    Material wanted = material;
    if (!wanted.shader)
        wanted.shader = wanted.texture ? Shader::standard() : Shader::named(Shader::kColor);
    if (wanted.blend == Blend::normal() || wanted.blend == Blend::additive()) {
        // Under another shader even an invisible quad may be marking the stencil.
        if (color.a == 0 && (wanted.shader == Shader::standard() || !wanted.texture))
            return;
        // Blending is dropped where it could not change the result. Asking whether the texture is
        // opaque may decode a deferred one.
        if (color.a == 255 && wanted.blend == Blend::normal() && (!wanted.texture || wanted.texture->isOpaque()))
            wanted.blend = Blend::none();
    }
    // On an empty queue the flush does nothing, so a stale material from the last batch does no
    // harm here.
    if (wanted.texture != m_material.texture || wanted.shader != m_material.shader ||
        wanted.blend != m_material.blend || m_vertices.size() == kMaxQuads * 4)
        flush();
    // The first quad fixes the material of the batch. The material has only a plain pointer, so a
    // counted reference keeps the texture alive until the flush.
    if (m_vertices.empty()) {
        m_material = wanted;
        m_heldTexture = wanted.texture;
        m_tinted = false;
    }

    // One quad in another colour is enough to make the whole batch multiply by vertex colours.
    m_tinted |= color != Color{};
    const Color vertexColor = premultiplied(color);
    // Positions are transformed here, on the CPU, so quads under different transforms can share a
    // batch.
    for (size_t i = 0; i < corners.size(); ++i)
        m_vertices.push_back({m_transform.apply(corners[i]), uv[i], vertexColor});
}

void Renderer::fillRect(const Rect& target, Color color, Blend blend) {
    drawRect({.blend = blend}, target, {}, color);
}

// The scissor still applies; only the transform is set aside.
void Renderer::fillSurface(Color color) {
    const Affine outer = std::exchange(m_transform, {});
    fillRect(Rect::of({}, m_surface.extent), color);
    m_transform = outer;
}

void Renderer::flush() {
    if (m_vertices.empty())
        return;
    // A batch in plain white needs no multiplication for each pixel, which counts on software GL.
    const bool plain = m_material.shader == Shader::standard() && !m_tinted;
    Shader& shader = plain ? *Shader::named(Shader::kTexture) : *m_material.shader;
    // Must come before the uniform is set: it makes the program current, and a first use also
    // looks up the projection's location.
    shader.use();
    const glm::mat4 projection = glm::ortho(0.f, m_surface.extent.width, 0.f, m_surface.extent.height);
    glUniformMatrix4fv(shader.m_projection, 1, GL_FALSE, &projection[0][0]);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_material.texture ? m_material.texture->glName() : 0);
    m_material.blend == Blend::none() ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBlendFunc(m_material.blend.source, m_material.blend.destination);

    // With no buffers bound, GL takes the pointers below as addresses in our own memory rather
    // than as offsets into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Only the colour bytes are normalised, from 0–255 to 0–1; floats pass as they are.
    const auto feed = [](GLuint attribute, int count, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
    };
    feed(Shader::kPositionAttribute, 2, GL_FLOAT, &m_vertices[0].position);
    feed(Shader::kUvAttribute, 2, GL_FLOAT, &m_vertices[0].uv);
    feed(Shader::kColorAttribute, 4, GL_UNSIGNED_BYTE, &m_vertices[0].color);
    const size_t quads = m_vertices.size() / 4;
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, quadIndices().data());

    ++m_statistics.drawCalls;
    m_statistics.quads += quads;
    // The vertices and the texture must last until the draw call has read them, so both are let go
    // only now.
    m_vertices.clear();
    m_heldTexture.reset();
}

// An unchanged rectangle returns early and so does not split the batch.
void Renderer::setScissor(const std::optional<Rect>& rect) {
    if (rect == m_surface.scissor)
        return;
    flush();
    m_surface.scissor = rect;
    applyScissor();
}

void Renderer::applyScissor() const {
    if (!m_surface.scissor)
        return glDisable(GL_SCISSOR_TEST);
    const Rect &viewport = m_surface.viewport, seen = sight();
    const auto column = [&](float x) {
        return std::lround(viewport.x + x * viewport.width / m_surface.extent.width);
    };
    const auto row = [&](float y) {
        return std::lround(viewport.y + y * viewport.height / m_surface.extent.height);
    };
    glEnable(GL_SCISSOR_TEST);
    // Sizes are differences of rounded edges, so neighbouring rectangles meet exactly. At 1.5
    // pixels to a point, x from 1 to 2 covers columns 2 up to 3, and the next rectangle starts at
    // 3.
    glScissor(column(seen.x), row(seen.y), column(seen.right()) - column(seen.x), row(seen.top()) - row(seen.y));
}

void Renderer::setSurface(const Surface& surface) {
    flush();
    m_surface = surface;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
    applyScissor();
}

// GL clears within the scissor only, so a scissor that is set limits this too.
void Renderer::clear(Color color) {
    if (!isFilling())
        return;
    flush();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

std::vector<uint8_t> Renderer::readPixels() {
    flush();
    const Rect& area = m_surface.viewport;
    const size_t rowBytes = size_t(area.width) * 4, rows = area.height;
    std::vector<uint8_t> pixels(rowBytes * rows);
    // Four bytes to a pixel satisfy GL's default row alignment, so the rows arrive without
    // padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers the bottom row first, so rows are swapped in pairs from the outside in. With 5
    // rows, the middle one stays.
    for (size_t row = 0; row < rows / 2; ++row) {
        const auto upper = pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, pixels.end() - (row + 1) * rowBytes);
    }
    return pixels;
}

} // namespace engine
