/*
 * Turns text into numbers or bounded, displayable UTF-8; displayable builds on clipped.
 */
#include "chat/ChatText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <climits>

int chattext::decimalValue(const std::string& text) {
    // A number too large for an int becomes INT_MAX instead of wrapping into a small,
    // valid-looking one.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string chattext::clipped(const std::string& text, size_t maxBytes) {
    // The margin keeps a character that straddles the limit whole, so that it is dropped rather than replaced.
    constexpr size_t kLongestCharacter = 4;
    std::string valid =
        engine::encodeUtf8(engine::decodeUtf8(std::string_view(text).substr(0, maxBytes + kLongestCharacter)));
    size_t end = std::min(maxBytes, valid.size());
    // Steps back over continuation bytes: "abé" has 4 bytes, so a limit of 3 falls inside the "é"
    // and the result is "ab".
    while (end > 0 && (valid[end] & 0xC0) == 0x80)
        --end;
    valid.resize(end);
    return valid;
}

std::string chattext::displayable(const std::string& text, size_t maxBytes, int lineFeeds) {
    std::string result = clipped(text, maxBytes);
    for (char& c : result) {
        // With one line feed allowed, "a\nb\nc" keeps the first and turns the second into a space.
        // The unsigned cast keeps bytes above 127 from counting as control characters.
        if (static_cast<unsigned char>(c) < ' ' && !(c == '\n' && lineFeeds-- > 0))
            c = ' ';
    }
    return result;
}
