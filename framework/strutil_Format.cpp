/*
 * Formats a pattern by reading each placeholder itself and leaving only single numbers to
 * snprintf, through a small pattern built from checked parts. `formatArguments` copies plain text
 * and, at a "%", lets `readPlaceholder` work on a copy of its cursor; if that yields a known
 * conversion with an argument, `render` writes it and the cursor moves to where the copy stopped.
 * The type recorded in the argument decides how it is passed, so a wrong letter cannot make
 * snprintf read a wrong type.
 */
#include "framework/strutil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace strutil {
namespace {

using Kind = FormatArgument::Kind;

/// Widths and precisions are capped, so that a pattern cannot ask for gigabytes.
constexpr int kMaxField = 1024;
/// The longest number: a full precision after the 309 digits of the largest double.
constexpr size_t kNumberRoom = kMaxField + 320;
// Just below 2^63, about 9.22e18, so a double under it fits into a long long.
constexpr double kLargestWholeNumber = 9e18;

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengthModifiers = "hlLqjzt";
constexpr std::string_view kIntegerConversions = "diuoxX";
constexpr std::string_view kRealConversions = "fFeEgGaA";

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// As in printf, a negative precision means none, and a negative width, which only a "*" can bring,
// aligns to the left.
struct Placeholder {
    std::string flags;
    int width = 0;
    int precision = -1;
    char conversion = 0;
    const FormatArgument* argument = nullptr;
};

/// A position in the pattern and in the arguments. It is copied to look ahead.
struct Cursor {
    std::string_view rest;
    std::span<const FormatArgument> arguments;
    size_t nextArgument = 0;

    char peek() const { return rest.empty() ? '\0' : rest.front(); }

    char take() {
        const char c = peek();
        rest.remove_prefix(rest.empty() ? 0 : 1);
        return c;
    }

    // The character taken doubles as the true result, so `c` must not be '\0'.
    bool accept(char c) { return peek() == c && take(); }

    const FormatArgument* argumentAt(size_t index) const {
        return index < arguments.size() ? &arguments[index] : nullptr;
    }

    int digits() {
        int value = 0;
        // The cap at each step also prevents overflow: the sum never exceeds 1024 * 10 + 9,
        // however many digits follow.
        while (peek() >= '0' && peek() <= '9')
            value = std::min(value * 10 + (take() - '0'), kMaxField);
        return value;
    }

    int field() {
        if (!accept('*'))
            return digits();
        // A "*" uses up an argument. A missing one counts as 0, and so does a real or a text,
        // whose `integer` stays 0.
        const FormatArgument* value = argumentAt(nextArgument++);
        return value ? static_cast<int>(std::clamp<int64_t>(value->integer, -kMaxField, kMaxField)) : 0;
    }
};

/// Reads what follows a "%".
std::optional<Placeholder> readPlaceholder(Cursor& cursor) {
    // Digits are a position only if "$" follows. In "%12d" the look-ahead is dropped, and the same
    // digits are read again as the width.
    Cursor ahead = cursor;
    int position = ahead.digits();
    if (position > 0 && ahead.accept('$'))
        cursor = ahead;
    else
        position = 0;

    Placeholder result;
    while (isOneOf(cursor.peek(), kFlags))
        result.flags += cursor.take();
    result.width = cursor.field();
    if (cursor.accept('.'))
        result.precision = cursor.field();
    while (isOneOf(cursor.peek(), kLengthModifiers))
        cursor.take(); // the argument knows its own size
    const char c = result.conversion = cursor.take();
    // Positions count from 1, so "%2$s" takes index 1; it leaves `nextArgument` alone.
    result.argument = cursor.argumentAt(position > 0 ? position - 1 : cursor.nextArgument++);

    const bool known = c == 's' || c == 'c' || isOneOf(c, kIntegerConversions) || isOneOf(c, kRealConversions);
    return known && result.argument ? std::optional(result) : std::nullopt;
}

std::string padded(std::string_view text, const Placeholder& field) {
    // Text longer than the width makes the count negative, which `repeat` turns into no fill;
    // nothing is cut.
    const std::string fill = repeat(' ', std::abs(field.width) - static_cast<int>(text.size()));
    return field.width < 0 || isOneOf('-', field.flags) ? std::string(text) + fill : fill + std::string(text);
}

template <class Number>
std::string printed(Number value, const Placeholder& field, int precision, const std::string& conversion) {
    char buffer[kNumberRoom];
    const std::string pattern = "%" + field.flags + "*.*" + conversion;
    return std::snprintf(buffer, sizeof buffer, pattern.c_str(), field.width, precision, value) < 0 ? "" : buffer;
}

std::string render(const Placeholder& field) {
    const FormatArgument& value = *field.argument;
    const char c = field.conversion;
    if (value.kind == Kind::Text)
        return padded(c == 's' && field.precision >= 0 ? value.text.substr(0, field.precision) : value.text, field);

    const bool real = value.kind == Kind::Real;
    if (isOneOf(c, kRealConversions))
        return printed(real ? value.real : static_cast<double>(value.integer), field, field.precision, {c});
    // Also catches infinity and NaN, for which the comparison is false, before the cast below.
    if (real && !(isOneOf(c, kIntegerConversions) && std::abs(value.real) < kLargestWholeNumber))
        return printed(value.real, field, -1, "g");

    // Cuts towards zero: 3.9 under %d is written as 3.
    const long long whole = real ? static_cast<long long>(value.real) : value.integer;
    if (c == 'c')
        return padded(std::string(1, static_cast<char>(whole)), field);
    // The argument's own sign wins over the letter: an unsigned 4294967295 under %d does not turn
    // into -1.
    if (c == 's' || c == 'd' || c == 'i')
        return printed(whole, field, c == 's' ? -1 : field.precision, value.kind == Kind::Unsigned ? "llu" : "lld");
    // Narrow values go back to 32 bits first, so an int of -1 under %x gives eight f's, not
    // sixteen.
    const unsigned long long bits = value.wide || real ? whole : static_cast<uint32_t>(whole);
    return printed(bits, field, field.precision, {'l', 'l', c});
}

} // namespace

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    Cursor cursor{pattern, arguments};
    while (!cursor.rest.empty()) {
        const char c = cursor.take();
        if (c != '%' || cursor.accept('%')) {
            result += c;
            continue;
        }
        Cursor ahead = cursor;
        if (const auto placeholder = readPlaceholder(ahead)) {
            result += render(*placeholder);
            cursor = ahead;
        } else {
            // `cursor` still stands just after the "%", so what follows is copied as plain text
            // and no argument is used up: in "%n %d", the %d gets the first one.
            result += '%';
        }
    }
    return result;
}

} // namespace strutil
