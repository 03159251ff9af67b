/*
 * Draws a laid-out text into a pixel buffer, effects first and letters last. `paint` gets from
 * `inkArea` the room that ink, stroke and shadow need, lowers the density if that is too large,
 * then draws the effects through `traceOutline` and the letters on top. It works in points counted
 * down from the block's top left; the returned area alone counts from the bottom left. `m_lines`
 * and Pango's list of lines are walked in step, so they must match in order and number.
 */
#include "engine/text/TextBlock.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr float kLargestSide = 4000; // pixels; a longer text is painted less densely
constexpr float kWidestEffect = 64;

// Serves both the room reserved in `inkArea` and the drawing, so that the two agree: a size of 100
// counts as 64, a negative one as 0.
float effectSize(const TextStyle::Effect& effect) {
    return std::clamp(effect.size, 0.0f, kWidestEffect);
}

void useColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

/// Leaves emoji out: they are bitmaps, whose path is a square for every pixel and takes gigabytes to stroke widely.
void addLetterPaths(cairo_t* cairo, const PangoLayoutLine& line, Vec2 pen) {
    for (const GSList* entry = line.runs; entry; entry = entry->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(entry->data);
        const PangoGlyphInfo* glyphs = run.glyphs->glyphs;
        // One colour glyph makes the whole run be skipped, but its width still moves the pen, so
        // that later letters keep their places.
        if (std::none_of(glyphs, glyphs + run.glyphs->num_glyphs,
                         [](const auto& glyph) { return glyph.attr.is_color; })) {
            cairo_move_to(cairo, pen.x, pen.y);
            pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
        }
        pen.x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
}

void argbToRgba(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        uint32_t argb;
        // Cairo keeps a pixel as one word in the machine's byte order, so shifting suits any
        // machine: 0x80402010 becomes the bytes 40, 20, 10, 80.
        std::memcpy(&argb, &pixels[i], sizeof argb);
        pixels[i] = uint8_t(argb >> 16);
        pixels[i + 1] = uint8_t(argb >> 8);
        pixels[i + 2] = uint8_t(argb);
        pixels[i + 3] = uint8_t(argb >> 24);
    }
}

} // namespace

Rect TextBlock::inkArea() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar}, high{-kFar, -kFar};
    for (const Line& line : m_lines) {
        if (line.ink.width <= 0 || line.ink.height <= 0)
            continue;
        low = {std::min(low.x, line.ink.x), std::min(low.y, line.ink.y)};
        high = {std::max(high.x, line.ink.right()), std::max(high.y, line.ink.top())};
    }
    if (low.x > high.x)
        return {};
    const float margin = effectSize(m_style.stroke) + 2;
    // Y grows downward here, so the shadow needs room added to the height alone.
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin,
            high.y - low.y + 2 * margin + effectSize(m_style.shadow)};
}

/// Fills the letters and strokes around them, `drop` points lower.
void TextBlock::traceOutline(cairo_t* cairo, float drop) const {
    const GSList* shaped = pango_layout_get_lines_readonly(m_layout.get());
    for (const Line& line : m_lines) {
        addLetterPaths(cairo, *static_cast<PangoLayoutLine*>(shaped->data), line.pen + Vec2{0, drop});
        shaped = shaped->next;
    }
    // Half of the line falls inside the letters, so twice the size leaves the full size outside
    // them. The shadow is widened by the stroke too.
    cairo_set_line_width(cairo, 2 * effectSize(m_style.stroke));
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
}

TextBlock::Picture TextBlock::paint(Color color, Vec2 density) const {
    const Rect ink = inkArea();
    if (ink.width <= 0)
        return {};
    density = {std::min(density.x, kLargestSide / ink.width), std::min(density.y, kLargestSide / ink.height)};

    Picture picture;
    // The first baseline falls between two rows of pixels, which keeps small text sharp.
    const float baseline = m_lines.front().pen.y;
    // With the baseline at 20, ink from 3.3 and a density of 2, 33.4 rows become 34 and the top 3.
    // Rounding up moves the top outward, so no ink is cut off.
    const float top = baseline - std::ceil((baseline - ink.y) * density.y) / density.y;
    picture.width = static_cast<int>(std::ceil(ink.width * density.x));
    picture.height = static_cast<int>(std::ceil((ink.top() - top) * density.y));
    picture.pixels.resize(size_t(picture.width) * picture.height * 4);
    const Size covered{picture.width / density.x, picture.height / density.y};
    picture.area = Rect::of({ink.x, m_size.height - top - covered.height}, covered);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        picture.pixels.data(), CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, density.x, density.y);
    cairo_translate(cairo, -ink.x, -top);
    for (const auto& [effect, drop] :
         {std::pair(m_style.shadow, effectSize(m_style.shadow)), {m_style.stroke, 0}}) {
        if (effect.size <= 0)
            continue;
        // Through a mask, so that a translucent colour is not doubled where stroke and fill overlap.
        cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
        traceOutline(cairo, drop);
        cairo_pattern_t* outline = cairo_pop_group(cairo);
        useColor(cairo, effect.color);
        cairo_mask(cairo, outline);
        cairo_pattern_destroy(outline);
        // This source also inks the next effect's mask, which a translucent colour left in place
        // would thin.
        useColor(cairo, {});
    }
    useColor(cairo, color);
    const GSList* shaped = pango_layout_get_lines_readonly(m_layout.get());
    for (const Line& line : m_lines) {
        cairo_move_to(cairo, line.pen.x, line.pen.y);
        pango_cairo_show_layout_line(cairo, static_cast<PangoLayoutLine*>(shaped->data));
        shaped = shaped->next;
    }
    cairo_destroy(cairo);
    // Cairo draws straight into `pixels`, so it must be finished before they are reordered.
    cairo_surface_destroy(surface);
    argbToRgba(picture.pixels);
    return picture;
}

} // namespace engine
