#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// String functions. They count bytes, and know only ASCII letters and white space.
namespace strutil {

std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
std::string trim(const std::string& text);
std::string toLower(std::string text);
std::string toUpper(std::string text);
std::string repeat(char character, int count);
std::string repeat(const std::string& text, int count);
bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
std::string toString(bool value);
/// Inserted text is never searched again. An empty `from` changes nothing.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);
/// The non-empty runs between any of the `delimiters` characters.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

/// Walks the non-empty runs between delimiter characters.
class Tokenizer {
public:
    static constexpr const char* DEFAULT_DELIMITERS = " \t\n\r";

    explicit Tokenizer(std::string text, std::string delimiters = DEFAULT_DELIMITERS);

    /// False at the end of the text, where the current token stays.
    bool nextToken() { return nextToken(m_delimiters); }
    bool nextToken(const std::string& delimiters);
    std::string getToken() const { return m_token; }
    void reset() { m_offset = 0; }

private:
    size_t m_offset = 0;
    std::string m_text;
    std::string m_token;
    std::string m_delimiters;
};

/// One argument of `format`, together with its real type.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Real, Text };

    FormatArgument(const char* value) : text(value ? value : "") {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed), wide(sizeof(T) > sizeof(int32_t)),
          integer(static_cast<int64_t>(value)) {}

    Kind kind = Kind::Text;
    bool wide = false;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// printf-style formatting (with "%2$s" positions) to any length, safe for patterns that come from outside.
/// An argument that does not suit its placeholder is written in its own natural form; a placeholder that has no
/// argument, or is unknown (%n is), stays as it stands.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return formatArguments(pattern, arguments);
}

} // namespace strutil
