/*
 * Byte-wise string helpers that work on copies and leave the caller's text alone. The two case
 * functions share one letter-shifting loop, `trim` is the two one-sided trims in a row, and
 * `split` is a loop over a `Tokenizer`, which keeps its own copy of the text and an offset that
 * moves forward with each token.
 */
#include "framework/strutil.h"

namespace strutil {
namespace {

constexpr const char* kWhitespace = " \t\n\v\f\r";

// With 'A' and 'a', "C" becomes 'C' - 'A' + 'a' = 'c'. The bytes of multi-byte UTF-8 characters
// lie outside both letter ranges and stay as they are.
std::string shiftLetters(std::string text, char fromA, char toA) {
    for (char& c : text)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = static_cast<char>(c - fromA + toA);
    return text;
}

} // namespace

std::string trimLeft(const std::string& text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text) {
    const size_t last = text.find_last_not_of(kWhitespace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string trim(const std::string& text) {
    return trimLeft(trimRight(text));
}

std::string toLower(std::string text) {
    return shiftLetters(std::move(text), 'A', 'a');
}

std::string toUpper(std::string text) {
    return shiftLetters(std::move(text), 'a', 'A');
}

std::string repeat(char character, int count) {
    return repeat(std::string(1, character), count);
}

std::string repeat(const std::string& text, int count) {
    std::string result;
    // A zero or negative count gives an empty string.
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.ends_with(suffix);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return toLower(a) == toLower(b);
}

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` is found at every position, so the loop below would not end.
    if (from.empty())
        return text;
    // Stepping over `to` ends the loop even when it contains `from`: "a" to "aa" in "aba" goes on
    // at 2 and gives "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> tokens;
    for (Tokenizer tokenizer(text, delimiters); tokenizer.nextToken();)
        tokens.push_back(tokenizer.getToken());
    return tokens;
}

Tokenizer::Tokenizer(std::string text, std::string delimiters)
    : m_text(std::move(text)), m_delimiters(std::move(delimiters)) {}

bool Tokenizer::nextToken(const std::string& delimiters) {
    const size_t start = m_text.find_first_not_of(delimiters, m_offset);
    if (start == std::string::npos) {
        m_offset = m_text.size();
        return false;
    }
    // Stops on the delimiter, not after it, so a next call with another set may take that
    // character into its token.
    m_offset = std::min(m_text.find_first_of(delimiters, start), m_text.size());
    m_token = m_text.substr(start, m_offset - start);
    return true;
}

} // namespace strutil
