/*
 * Shapes text with Pango and settles its font size, extent and the place of each line, in points.
 * The constructor's order matters: the text and wrap width go in first, fit() then tries smaller
 * fonts until the result fits, and placeLines() relies on the size and font that come out of that.
 * Heights are computed from m_fontSize and the constants below rather than asked of the fonts.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kFamilies = "Liberation Sans,Noto Sans CJK JP,sans-serif";
// In ems, and the same whichever fonts a line falls back to, so that rows of mixed scripts keep one height.
constexpr float kLineHeight = 1.2f;
// At a font size of 20, a line is 24 high and its baseline lies 19 below its top.
constexpr float kBaseline = 0.95f;

constexpr float kSmallestFont = 1, kLargestFont = 512, kWidestBox = 100'000;
constexpr size_t kMostCharacters = 10'000;
constexpr float kShrinkStep = 0.94f;
// fit() stops here even if the text is still too large: a font of 20 goes no lower than 7.
constexpr float kSmallestShare = 0.35f;
/// Down to this share of its size, text shrinks rather than break inside a word.
constexpr float kWholeWordsShare = 0.7f;

PangoContext* sharedContext() {
    // Made on first use and kept for the whole program, as the layouts share it.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted, so that a layout scales to any density without its lines changing.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        // Rounding to whole units would also tie the widths, and so the line breaks, to one
        // density.
        pango_context_set_round_glyph_positions(made, false);
        // Set outright, or Pango would take the language from the process's locale.
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

// The precomposed syllables, not the single letters.
bool isHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// Valid UTF-8 without control characters, in which Korean breaks at spaces rather than at any syllable.
std::string printable(const std::string& text, bool wraps) {
    constexpr char32_t kWordJoiner = 0x2060;
    std::u32string result;
    for (const char32_t character : decodeUtf8(text).substr(0, kMostCharacters)) {
        if (character < U' ' && character != U'\n' && character != U'\t')
            continue;
        // The joiner forbids a break before the syllable. Of syllables written "AB C", one goes
        // between A and B but none before C, which leaves the space as the only place to break.
        if (wraps && isHangul(character) && !result.empty() && result.back() > U' ')
            result += kWordJoiner;
        result += character;
    }
    return encodeUtf8(result);
}

float toPoints(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

} // namespace

TextBlock::TextBlock(const std::string& text, const TextStyle& style)
    : m_style(style), m_layout(pango_layout_new(sharedContext()), g_object_unref) {
    const bool wraps = style.box.width > 0;
    // With -1 the text is read up to its terminator. printable() drops zero characters, so none
    // inside can cut it short.
    pango_layout_set_text(m_layout.get(), printable(text, wraps).c_str(), -1);
    if (wraps) {
        // The limit keeps the value in range: 100,000 points are 102,400,000 Pango units, which
        // still fit an int.
        pango_layout_set_width(m_layout.get(), pango_units_from_double(std::min(style.box.width, kWidestBox)));
        PangoAttrList* attributes = pango_attr_list_new();
        // Otherwise Pango may add a hyphen where it breaks inside a word.
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
        pango_layout_set_attributes(m_layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }
    fit();
    const Size extent = textExtent();
    // Rounded up, so that a free side is never smaller than its text: 12.3 becomes 13.
    m_size = {wraps ? style.box.width : std::ceil(extent.width),
              style.box.height > 0 ? style.box.height : std::ceil(extent.height)};
    placeLines();
}

// Starts at full size and lowers the share until the text fits or the smallest share is reached.
// Each round sets wrapping and font before measuring, since both change the lines.
void TextBlock::fit() {
    const Size box = m_style.box;
    const bool boxed = box.width > 0 && box.height > 0;
    const float widthLimit = box.width > 0 ? box.width : m_style.maxWidth;
    for (float share = 1;;) {
        // While only whole words may wrap, a word longer than the box shows up as too wide and
        // forces a smaller font. From a share of 0.7 down it may be broken instead.
        pango_layout_set_wrap(m_layout.get(),
                              boxed && share > kWholeWordsShare ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        setFontSize(m_style.fontSize * share);
        const Size extent = textExtent();
        // The spacing of one line need not fit: two lines at size 20 measure 48 but pass in a box
        // 44 high.
        const float leading = (kLineHeight - 1) * m_fontSize;
        const bool tooWide = widthLimit > 0 && extent.width > widthLimit;
        const bool tooHigh = box.height > 0 && extent.height - leading > box.height;
        if (!(tooWide || tooHigh) || share <= kSmallestShare)
            return;
        // Unwrapped text shrinks in proportion, so a width of 200 with a limit of 100 goes
        // straight to half. The cap of 0.99 guarantees progress when the ratio is close to 1.
        // Wrapped text breaks differently at each size, so it goes down in small steps.
        share *= box.width <= 0 && tooWide ? std::min(widthLimit / extent.width, 0.99f) : kShrinkStep;
        share = std::max(share, kSmallestShare);
    }
}

// Clamps the size, then rounds down: 13.7 becomes 13.5.
void TextBlock::setFontSize(float points) {
    // Half points, because every distinct size is another font for Pango to load and keep.
    m_fontSize = std::floor(std::clamp(points, kSmallestFont, kLargestFont) * 2) / 2;
    // The style's own family comes first, and the built-in list covers what it lacks.
    const std::string families = printable(m_style.family, false) + (m_style.family.empty() ? "" : ",") + kFamilies;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, m_style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in layout units and does not depend on the context's resolution.
    pango_font_description_set_absolute_size(font, m_fontSize * PANGO_SCALE);
    pango_layout_set_font_description(m_layout.get(), font);
    pango_font_description_free(font);
}

Size TextBlock::textExtent() const {
    Size extent;
    for (GSList* line = pango_layout_get_lines_readonly(m_layout.get()); line; line = line->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
        extent.width = std::max(extent.width, toPoints(logical.width));
        extent.height += kLineHeight * m_fontSize;
    }
    return extent;
}

void TextBlock::placeLines() {
    // The slack can be negative, when fit() gave up on text that is too high; the text then
    // extends beyond the box.
    float top = (m_size.height - textExtent().height) * shareBefore(m_style.valign);
    for (GSList* line = pango_layout_get_lines_readonly(m_layout.get()); line; line = line->next) {
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), &ink, &logical);
        // Each line is aligned by its own width, with the pen on the baseline.
        const Vec2 pen{(m_size.width - toPoints(logical.width)) * shareBefore(m_style.align),
                       top + kBaseline * m_fontSize};
        // Ink is measured from the pen with y growing downward. With the pen at 19, an ink y of
        // -14 puts the top of the letters at 5.
        m_lines.push_back(
            {pen, {pen.x + toPoints(ink.x), pen.y + toPoints(ink.y), toPoints(ink.width), toPoints(ink.height)}});
        top += kLineHeight * m_fontSize;
    }
}

} // namespace engine
