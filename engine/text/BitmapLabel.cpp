/*
 * Arranges text in a bitmap font as quads and draws them. arranged() works on demand and keeps its
 * result until invalidate() drops it, so size() and draw() share one arrangement. Lines are broken
 * and measured in the font's pixels, and only the finished size and quads are converted to points.
 * Without a font the arrangement is empty.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

using Line = std::u32string_view;

float advanceAt(const BitmapFont& font, Line line, size_t i) {
    // The last character is followed by 0, so it normally gets its plain advance without kerning.
    return font.advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
}

float widthOf(const BitmapFont& font, Line line) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i)
        width += advanceAt(font, line, i);
    return width;
}

// Breaks at the last space before the overflow. With every character 10 wide and a limit of 35,
// "ab cd" reaches 40 at "c", so "ab" is cut off and the width restarts at 10 for "c". The lines
// are views into the text, which must outlive them.
std::vector<Line> breakLines(const BitmapFont& font, Line text, float wrapWidth) {
    std::vector<Line> lines;
    size_t start = 0, lastSpace = Line::npos;
    float width = 0;
    const auto breakAt = [&](size_t end) {
        lines.push_back(text.substr(start, end - start));
        // Skips the space or newline itself, so it belongs to neither line.
        start = end + 1;
        lastSpace = Line::npos;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        width += advanceAt(font, text, i);
        if (text[i] == U'\n') {
            breakAt(i);
            width = 0;
        } else if (text[i] == U' ') {
            // A space that overflows does not break the line, and a word with no space before it
            // stays whole however wide it is.
            lastSpace = i;
        } else if (wrapWidth > 0 && width > wrapWidth && lastSpace != Line::npos) {
            breakAt(lastSpace);
            width = widthOf(font, text.substr(start, i + 1 - start));
        }
    }
    // Runs for empty text too, which therefore has one empty line and its height.
    breakAt(text.size());
    return lines;
}

Rect scaled(const Rect& rect, float factor) {
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

} // namespace

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile, float wrapWidth, Align align)
    : TextNode(std::move(text)), m_wrapWidth(wrapWidth) {
    setAlign(align);
    // A constructor cannot return failure, so it is noted for init(). An empty file name is no
    // failure.
    m_fontFailed = !fontFile.empty() && !setFont(fontFile);
}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::setFont(const std::string& fontFile) {
    const auto font = BitmapFont::load(fontFile);
    m_texture = font ? TextureCache::shared().load(font->picture) : nullptr;
    m_fontScale = files::scaleOf(fontFile);
    // The font is kept only along with its picture, so a font always comes with a texture to draw
    // from.
    change(m_font, m_texture ? font : nullptr);
    return m_font != nullptr;
}

const BitmapLabel::Arrangement& BitmapLabel::arranged() const {
    if (m_arrangement)
        return *m_arrangement;
    Arrangement& result = m_arrangement.emplace();
    if (!m_font)
        return result;

    // Must live until the end of the function, because the lines point into it.
    const std::u32string characters = decodeUtf8(text());
    const std::vector<Line> lines = breakLines(*m_font, characters, m_wrapWidth * m_fontScale);
    float width = 0, top = m_font->lineHeight * static_cast<float>(lines.size());
    for (const Line line : lines)
        width = std::max(width, widthOf(*m_font, line));
    const bool shrinks = maxWidth() > 0 && width / m_fontScale > maxWidth();
    // Shrinking replaces the usual factor. At 2 pixels to a point, a width of 300 is 150 points; a
    // maximum of 100 makes the factor 1/3 instead of 1/2.
    const float toPoints = shrinks ? maxWidth() / width : 1 / m_fontScale;
    result.size = {width * toPoints, top * toPoints};

    for (const Line line : lines) {
        float pen = (width - widthOf(*m_font, line)) * shareBefore(align());
        for (size_t i = 0; i < line.size(); pen += advanceAt(*m_font, line, i++)) {
            const BitmapFont::Glyph* glyph = m_font->glyph(line[i]);
            // Nothing to draw, as with a space, but the loop header still moves the pen on.
            if (!glyph || glyph->source.width <= 0)
                continue;
            // Glyph offsets run down from the line's top while y here grows upward: top 40, offset
            // 5 and height 20 put the lower edge at 15.
            const Vec2 corner{pen + glyph->offset.x, top - glyph->offset.y - glyph->source.height};
            result.quads.push_back(
                {scaled(Rect::of(corner, glyph->source.size()), toPoints), scaled(glyph->source, 1 / m_fontScale)});
        }
        top -= m_font->lineHeight;
    }
    return result;
}

void BitmapLabel::draw(Renderer& renderer) {
    const Color color = drawnColor();
    for (const auto& quad : arranged().quads)
        renderer.drawRect({m_texture, shader()}, quad.target, quad.source, color);
}

} // namespace engine
