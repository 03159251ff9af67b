#pragma once

#include <optional>
#include <string>
#include <vector>

/// Takes JSON texts from outside apart, one level at a time. A text that is not one whole JSON document, or is
/// nested beyond reason, is refused.
namespace jsontext {

/// A value inside an object or an array.
struct Child {
    /// The member's name; empty in an array.
    std::string name;
    /// The value as compact JSON.
    std::string json;
    /// The value's own text, when it is a string.
    std::optional<std::string> string;
};

/// The members of an object; nothing for any other text.
std::optional<std::vector<Child>> members(const std::string& json);
/// The elements of an array; nothing for any other text.
std::optional<std::vector<Child>> elements(const std::string& json);
/// The text as a JSON string.
std::string quote(const std::string& text);

} // namespace jsontext
