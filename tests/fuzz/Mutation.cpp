/*
 * Text that looks like JSON is changed here by whole values rather than by bytes. One pass finds
 * where each value, and its key if it has one, begins and ends; a random choice then drops, copies
 * or replaces one of them by its offsets. The offsets belong to the unchanged text, so each call
 * makes one change and the next call scans again.
 */
#include "tests/fuzz/Mutation.h"

#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {
namespace {

// Each entry is a complete JSON-like token, with quotes where it is a string, so it can stand in
// for any value. They include limits of integer types, numbers that overflow or underflow a float,
// and a string with bytes that are not UTF-8.
constexpr const char* kAwkwardValues[] = {"0",
                                          "-1",
                                          "1",
                                          "2",
                                          "0.001",
                                          "1e-40",
                                          "100",
                                          "65536",
                                          "1e9",
                                          "-1e9",
                                          "1e30",
                                          "2147483647",
                                          "2147483648",
                                          "-2147483648",
                                          "1e308",
                                          "-1e308",
                                          "1e999",
                                          "null",
                                          "true",
                                          "[]",
                                          "{}",
                                          "[0,0]",
                                          "[[]]",
                                          "[1e30,-1e30]",
                                          R"("")",
                                          R"("%s%n%9999d")",
                                          R"("-2147483648")",
                                          R"("99999999999999999999")",
                                          R"("\ud83e\udd5a\n\u0000")",
                                          "\"\xff\xc0\""};

struct Value {
    size_t memberStart; ///< Where its key begins; without one, where it does.
    size_t start, end;
};

// Expects the index of the opening quote and returns the index after the closing one. A backslash
// skips the character behind it: for "a\"b" the result is 6. The final limit covers text that ends
// inside the string.
size_t endOfString(std::string_view text, size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at)
        at += text[at] == '\\';
    return std::min(at + 1, text.size());
}

std::vector<Value> valuesOf(std::string_view text) {
    constexpr size_t kNone = std::string_view::npos;
    constexpr std::string_view kPunctuation = "{}[],: \t\r\n";
    // Brackets wait in open until they are closed, so inner values are listed before the ones that
    // hold them, and a bracket that is never closed is not listed.
    std::vector<Value> values, open;
    size_t key = kNone;
    for (size_t at = 0, end; at < text.size(); at = end) {
        const char first = text[at];
        end = at + 1;
        if (first == '{' || first == '[') {
            // Without a pending key, kNone is the largest size_t and the minimum is the bracket's
            // own place. The exchange also clears the key, so it belongs to one value only.
            open.push_back({std::min(std::exchange(key, kNone), at), at, 0});
        } else if ((first == '}' || first == ']') && !open.empty()) {
            open.back().end = end;
            values.push_back(open.back());
            open.pop_back();
        } else if (kPunctuation.find(first) == kNone) {
            end =
                first == '"' ? endOfString(text, at) : std::min(text.find_first_of(kPunctuation, at), text.size());
            // In {"a":1} the string at 1 is followed by a colon and becomes the key; the 1 then
            // gets memberStart 1, start 5 and end 6.
            if (text.substr(end).starts_with(':'))
                key = at;
            else
                values.push_back({std::min(std::exchange(key, kNone), at), at, end});
        }
    }
    return values;
}

} // namespace

void mutateValue(std::string& text, std::minstd_rand& dice) {
    const std::vector<Value> values = valuesOf(text);
    if (values.empty())
        return;
    const Value chosen = values[dice() % values.size()], other = values[dice() % values.size()];
    const auto piece = [&](size_t from, size_t to) { return text.substr(from, to - from); };
    // Keyed members and bare elements must not be mixed: a member copied into an array, or an
    // element into an object, would break the syntax.
    const bool bothAlike = (chosen.memberStart == chosen.start) == (other.memberStart == other.start);
    const unsigned roll = dice() % 8;
    // The comma goes along with the value: dropping the first member of {"a":1,"b":2} leaves
    // {"b":2}. At the end of the text the index equals the size, where std::string yields a zero
    // character.
    if (roll == 0 && text[chosen.end] == ',') {
        text.erase(chosen.memberStart, chosen.end + 1 - chosen.memberStart);
    } else if (roll <= 2 && bothAlike) {
        // A roll of 0 also comes here when no comma follows. The copy goes in front of the chosen
        // value, with its own comma.
        text.insert(chosen.memberStart, piece(other.memberStart, other.end) + ',');
    } else {
        // Only the value is replaced, so its key stays. Rolls of 4 and above, and lower ones that
        // found the two values unlike, take an awkward value.
        text.replace(chosen.start, chosen.end - chosen.start,
                     roll == 3 ? piece(other.start, other.end)
                               : kAwkwardValues[dice() % std::size(kAwkwardValues)]);
    }
}

} // namespace fuzz
