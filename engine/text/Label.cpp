/*
 * Shows text as a texture that is repainted only when it has to be. Changes reach invalidate(),
 * which drops the shaped block and marks the picture stale; block() shapes anew when someone
 * measures or draws. draw() watches the scale from frame to frame, chooses a pixel density from
 * it, and calls paint() if the picture is stale, too coarse or in another colour.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

#include <algorithm>

namespace engine {
namespace {

/// A scale counts once it has held this long, so that a zooming label is not painted again on every frame.
constexpr int kFramesToSettle = 4;
constexpr float kSmallestZoom = 0.2f, kLargestZoom = 4;

bool isNear(float a, float b) {
    return std::abs(a - b) < 0.00002f;
}

/// Moves an upright picture by less than a pixel, so that its pixels meet the surface's. A moving label is
/// not snapped: it would shiver against its panel.
Rect snapped(Rect area, const Affine& toWorld, Vec2 density) {
    // A turned, skewed, flipped or collapsed picture has no edges to line up, and the divisions
    // below need positive scales.
    if (toWorld.b != 0 || toWorld.c != 0 || toWorld.a <= 0 || toWorld.d <= 0)
        return area;
    const Vec2 corner = toWorld.apply(area.origin());
    // At 2 pixels to a point, a corner at 10.3 is pixel 20.6, which rounds to 21 or 10.5. The move
    // of 0.2 is divided by the scale because the area is in the label's own units.
    area.x += (std::round(corner.x * density.x) / density.x - corner.x) / toWorld.a;
    area.y += (std::round(corner.y * density.y) / density.y - corner.y) / toWorld.d;
    return area;
}

} // namespace

Label::Label(std::string text, float fontSize) : TextNode(std::move(text)) {
    m_style.fontSize = fontSize;
}

Label::Label(std::string text, const std::string& font, float fontSize, Size box)
    : Label(std::move(text), fontSize) {
    setFont(font);
    m_style.box = box;
}

Label::~Label() = default;

void Label::setFont(const std::string& name) {
    // A name without a hyphen is taken whole. Unless it contains "Bold", it also turns bold off.
    change(m_style.family, name.substr(0, name.find('-')));
    setBold(name.empty() || name.find("Bold") != std::string::npos);
}

Size Label::size() const {
    return m_style.box.width > 0 && m_style.box.height > 0 ? m_style.box : block().size();
}

int Label::lineCount() const {
    return block().lineCount();
}

void Label::invalidate() {
    // The block is built from m_style alone, so what the base class holds is copied in first.
    m_style.align = align();
    m_style.maxWidth = maxWidth();
    m_block.reset();
    m_painted = false;
}

const TextBlock& Label::block() const {
    if (!m_block)
        m_block = std::make_unique<TextBlock>(text(), m_style);
    return *m_block;
}

void Label::paint(Color color, Vec2 density) {
    const TextBlock::Picture picture = block().paint(color, density);
    // Text that leaves no pixels has no texture, yet counts as painted, so it is not tried again
    // on every frame.
    m_texture = picture.pixels.empty() ? nullptr
                                       : Texture::fromPixels(picture.width, picture.height, picture.pixels.data());
    m_area = picture.area;
    m_painted = true;
    m_paintedColor = color;
    m_paintedDensity = density;
}

void Label::draw(Renderer& renderer) {
    const Affine& toWorld = renderer.transform();
    const float zoom = std::max(Vec2{toWorld.a, toWorld.b}.length(), Vec2{toWorld.c, toWorld.d}.length());
    // Counted before the early returns below, so a label that is transparent or out of sight can
    // settle as well.
    m_steadyFrames = isNear(zoom, m_zoom) ? std::min(m_steadyFrames + 1, kFramesToSettle) : 0;
    m_zoom = zoom;
    const bool still = std::exchange(m_origin, {toWorld.tx, toWorld.ty}) == Vec2{toWorld.tx, toWorld.ty};

    Color ink = drawnColor();
    // Opacity is taken out of the ink and applied when drawing, so a fade does not repaint the
    // text.
    const uint8_t opacity = std::exchange(ink.a, 255);
    if (text().empty() || opacity == 0 || !renderer.isFilling())
        return;
    // Letters, stroke and shadow may stick out of the label's size, so the test for visibility
    // allows a margin.
    const float reach = m_style.fontSize / 2 + m_style.stroke.size + m_style.shadow.size;
    if (!renderer.isInSight({-reach, -reach, size().width + 2 * reach, size().height + 2 * reach}))
        return;

    const Renderer::Surface& surface = renderer.surface();
    const Vec2 surfaceDensity{surface.viewport.width / surface.extent.width,
                              surface.viewport.height / surface.extent.height};
    const bool settled = m_steadyFrames == kFramesToSettle;
    // While the scale is changing, the picture is painted as for scale 1. Once settled, a surface
    // density of 2 at a scale of 1.5 gives 3.
    const Vec2 density = surfaceDensity * (settled ? std::clamp(zoom, kSmallestZoom, kLargestZoom) : 1);
    const bool blurred =
        settled && !(isNear(density.x, m_paintedDensity.x) && isNear(density.y, m_paintedDensity.y));
    // One that rested small, as before a pop-in, must not stay coarse while it grows.
    const bool outgrown = m_paintedDensity.x < density.x && m_paintedDensity.x * 1.25f < surfaceDensity.x * zoom;
    // An example of outgrown: painted at 0.4 for a scale of 0.2 on a surface of density 2, a label
    // growing past 0.25 is repainted at 2. The first half of that test then fails, so this happens
    // once and not on every frame.
    if (!m_painted || blurred || outgrown || ink != m_paintedColor)
        paint(ink, density);
    if (m_texture)
        renderer.drawRect({m_texture, shader()},
                          settled && still ? snapped(m_area, toWorld, surfaceDensity) : m_area,
                          Rect::of({}, m_texture->size()), {255, 255, 255, opacity});
}

} // namespace engine
