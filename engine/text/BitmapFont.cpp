/*
 * Turns a font's text file into metrics and answers lookups on them. load() keeps each parsed font
 * for the rest of the program under its resolved path, and reads the file only when it finds none
 * there. parse() goes through the text line by line, wrapping each in a Record that views the text
 * without copying it, so the text must outlive the parsing.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <charconv>

namespace engine {
namespace {

/// One line of the file: a word, then key=value pairs.
struct Record {
    std::string_view line;

    // Compares the whole first word, so "chars" does not pass for "char".
    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }

    // Returns the rest of the line from the value on, or an empty view if the key is missing. The
    // leading space keeps a short key from matching the tail of a longer one. For "x", the value
    // begins three characters after that space.
    std::string_view from(const std::string& key) const {
        const size_t start = line.find(" " + key + "=");
        return line.substr(start == line.npos ? line.size() : start + key.size() + 2);
    }

    int integer(const std::string& key) const {
        const std::string_view digits = from(key);
        // Reading stops at the first character that is not part of the number, so later pairs do
        // no harm. A missing key leaves 0.
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    float number(const std::string& key) const { return static_cast<float>(integer(key)); }

    std::string_view quoted(const std::string& key) const {
        const std::string_view rest = from(key);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : std::string_view();
    }
};

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> parsed;
    const std::string fullPath = files::resolve(path);
    if (const auto known = parsed.find(fullPath); known != parsed.end())
        return known->second;

    const auto text = files::read(path);
    auto font = text ? parse(*text) : std::nullopt;
    // A failure is not stored, so the next call tries the file again.
    if (!font) {
        log::error("text", "Cannot read the font %s", path.c_str());
        return nullptr;
    }
    font->picture = files::sibling(path, font->picture);
    return parsed[fullPath] = std::make_shared<BitmapFont>(std::move(*font));
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    // A last line without a newline works too: substr() cuts the oversized count, and start then
    // passes the end.
    for (size_t start = 0; start < text.size();) {
        const Record record{text.substr(start, text.find('\n', start) - start)};
        start += record.line.size() + 1;
        if (record.is("common")) {
            font.lineHeight = record.number("lineHeight");
        } else if (record.is("page") && font.picture.empty()) {
            // Only the first page's picture is kept, which is why characters on pages other than 0
            // are skipped below.
            font.picture = record.quoted("file");
        } else if (record.is("char") && record.integer("page") == 0) {
            font.glyphs[record.integer("id")] = {
                {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                {record.number("xoffset"), record.number("yoffset")},
                record.number("xadvance")};
        } else if (record.is("kerning")) {
            font.kerning[{record.integer("first"), record.integer("second")}] = record.number("amount");
        }
    }
    // Kerning is optional, but a font without height, picture or glyphs is refused.
    if (font.lineHeight <= 0 || font.picture.empty() || font.glyphs.empty())
        return std::nullopt;
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// A missing glyph or pair counts as 0. An advance of 20 with a kerning of -2 gives 18.
float BitmapFont::advance(char32_t character, char32_t following) const {
    const Glyph* shape = glyph(character);
    const auto pair = kerning.find({character, following});
    return (shape ? shape->advance : 0) + (pair == kerning.end() ? 0 : pair->second);
}

} // namespace engine
