#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The metrics of a one-page font in the BMFont text format, in the pixels of its picture.
struct BitmapFont {
    struct Glyph {
        Rect source; ///< counted from the picture's top left
        Vec2 offset; ///< from the pen, rightward and down from the top of the line
        float advance = 0;
    };

    /// Null, after a log line, when the file is missing or malformed. Each file is parsed once.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);
    static std::optional<BitmapFont> parse(std::string_view text);

    const Glyph* glyph(char32_t character) const;
    /// How far the pen moves from `character` to `following`.
    float advance(char32_t character, char32_t following) const;

    std::string picture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

} // namespace engine
