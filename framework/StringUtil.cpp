/*
 * Hashes, filters, counts, cuts and splits text, and reads colours from it. Counting, truncating
 * and inserting go by UTF-8 characters, so they do not break one apart; like hashing, they stop at
 * the first zero byte. Splitting repeats one token step, shared by narrow and wide text, and feeds
 * each returned position into the next call.
 */
#include "framework/StringUtil.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr uint32_t kHashStart = 31;
constexpr uint32_t kHashFactor = 54059;
constexpr uint32_t kByteFactor = 76963;
constexpr unsigned long kSplitLimit = 2048;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character. In the two
// bytes C3 A9 only the first counts.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The view borrows the string's buffer, so it must not outlive `text`.
std::string_view upToZero(const std::string& text) {
    return text.c_str();
}

template <class C>
unsigned long extractToken(const std::basic_string<C>& text, const std::basic_string<C>& delimiters, C* out,
                           unsigned long limit, unsigned long start) {
    const auto hasCharacter = [&](unsigned long at) { return at < text.size() && text[at] != 0; };
    const auto isDelimiter = [&](unsigned long at) { return delimiters.find(text[at]) != delimiters.npos; };

    unsigned long at = start == StringUtil::kNoPosition ? 0 : start;
    while (hasCharacter(at) && isDelimiter(at))
        ++at;
    // `limit` is compared with the position in the text. A token is never longer than that
    // position, so `out` needs room for `limit` characters, the closing zero included.
    while (at < limit && hasCharacter(at) && !isDelimiter(at))
        *out++ = text[at++];
    // No progress beyond `start` means that the text is used up. `out` is left without a closing
    // zero here, so it may be read only after a valid position.
    if ((start != StringUtil::kNoPosition && at <= start) || at >= limit)
        return StringUtil::kNoPosition;
    *out = 0;
    return at;
}

template <class C>
bool split(const std::basic_string<C>& text, const std::basic_string<C>& delimiters,
           std::vector<std::basic_string<C>>& tokens) {
    C token[kSplitLimit];
    unsigned long at = 0;
    // For "a,b" the positions run 0, 1, 3, and the call from 3 makes no progress and ends the
    // loop.
    while ((at = extractToken(text, delimiters, token, kSplitLimit, at)) != StringUtil::kNoPosition)
        if (token[0] != 0)
            tokens.emplace_back(token);
    return !tokens.empty();
}

/// The low 8 bits of the token's leading decimal number, however long that is.
uint8_t channel(std::string_view token) {
    const bool negative = token.starts_with('-');
    if (negative || token.starts_with('+'))
        token.remove_prefix(1);
    unsigned value = 0;
    // Unsigned overflow wraps and leaves the low bits right: "300" gives 44 and "-1" gives 255. A
    // token without leading digits gives 0.
    for (char digit : token.substr(0, token.find_first_not_of("0123456789")))
        value = value * 10 + (digit - '0');
    return static_cast<uint8_t>(negative ? 0 - value : value);
}

} // namespace

int StringUtil::GetHashCode(const std::string& text) {
    uint32_t hash = kHashStart;
    // Bytes are read as unsigned so that the hash does not depend on the signedness of `char`.
    for (unsigned char byte : upToZero(text))
        hash = (hash * kHashFactor) ^ (byte * kByteFactor);
    return static_cast<int>(hash);
}

std::string StringUtil::TrimString(const std::string& text, const std::string& set) {
    std::string result = text;
    // Matches go wherever they stand, not just at the ends: "a b " without spaces is "ab". The
    // comparison is by byte, so a multibyte character in `set` would remove each of its bytes.
    std::erase_if(result, [&](char byte) { return set.find(byte) != std::string::npos; });
    return result;
}

int StringUtil::GetStringCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(upToZero(text), startsCharacter));
}

std::string StringUtil::TruncateString(const std::string& text, unsigned long n, const std::string& suffix) {
    std::string kept;
    unsigned long count = 0;
    for (char byte : upToZero(text)) {
        // The n-th character already stops the loop: with n as 3, "abcd" keeps "ab" before the
        // suffix. An n of 0 or 1 keeps nothing, and then the suffix is left out too.
        if (startsCharacter(byte) && ++count >= n)
            break;
        kept += byte;
    }
    return kept.empty() ? kept : kept + suffix;
}

std::string StringUtil::InsertChar(const std::string& text, unsigned long n, char ch) {
    std::string result;
    unsigned long count = 0;
    for (char byte : upToZero(text)) {
        if (startsCharacter(byte) && ++count >= n) {
            result += ch;
            // The current character is the first of the next group, so groups hold n - 1
            // characters: with n as 3 and a dash, "abcde" becomes "ab-cd-e".
            count = 1;
        }
        result += byte;
    }
    return result;
}

unsigned long StringUtil::ExtractToken(const std::string& text, const std::string& delimiters, char* out,
                                       unsigned long limit, unsigned long start) {
    return extractToken(text, delimiters, out, limit, start);
}

unsigned long StringUtil::ExtractToken(const std::wstring& text, const std::wstring& delimiters, wchar_t* out,
                                       unsigned long limit, unsigned long start) {
    return extractToken(text, delimiters, out, limit, start);
}

bool StringUtil::Split(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens) {
    return split(text, delimiters, tokens);
}

bool StringUtil::Split(const std::wstring& text, const std::wstring& delimiters,
                       std::vector<std::wstring>& tokens) {
    return split(text, delimiters, tokens);
}

engine::Color StringUtil::GetColorByString(const std::string& text) {
    std::vector<std::string> tokens;
    Split(text, " .,/", tokens);
    // Fewer than three tokens give black, and further ones are ignored. The full stop separates
    // too, so "255.128/0" has three.
    if (tokens.size() < 3)
        return {0, 0, 0};
    return {channel(tokens[0]), channel(tokens[1]), channel(tokens[2])};
}
