#include "engine/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    // Not replace_invalid, which throws on a text that ends in the middle of a character.
    for (auto rest = text.begin(); rest != text.end();) {
        const auto invalid = utf8::find_invalid(rest, text.end());
        utf8::unchecked::utf8to32(rest, invalid, std::back_inserter(characters));
        if (invalid == text.end())
            break;
        characters += kReplacement;
        for (rest = invalid + 1; rest != text.end() && (*rest & 0xC0) == 0x80;)
            ++rest;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

} // namespace engine
