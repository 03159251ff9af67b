/*
 * Splits a JSON text into its direct children and writes texts as JSON strings. Each call parses
 * into a document of its own, and the children leave as copies, so nothing refers to the document
 * afterwards. A caller goes deeper by passing a child's json back in.
 */
#include "platform/JsonText.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace jsontext {
namespace {

constexpr int kMaxDepth = 128;

// The root starts at 128 and each level down costs one, so 129 nested empty arrays pass and 130
// fail. Stopping below zero bounds this recursion too.
bool fitsDepth(const rapidjson::Value& value, int depth) {
    if (depth < 0)
        return false;
    if (value.IsArray()) {
        for (const auto& element : value.GetArray())
            if (!fitsDepth(element, depth - 1))
                return false;
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (!fitsDepth(member.value, depth - 1))
                return false;
    }
    return true;
}

/// The iterative parser survives any depth; writing recurses, hence the limit.
bool parse(const std::string& json, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    // The parser stops at the first NUL, so the search is what refuses a text that goes on after
    // one. A failed parse ends the test before the depth walk.
    return !document.HasParseError() && json.find('\0') == std::string::npos && fitsDepth(document, kMaxDepth);
}

std::string write(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string textOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

Child child(std::string name, const rapidjson::Value& value) {
    // The number 5 gives the json 5 and no string; the string "5" gives the quoted json and the
    // bare text 5.
    return {std::move(name), write(value), value.IsString() ? std::optional(textOf(value)) : std::nullopt};
}

} // namespace

std::optional<std::vector<Child>> members(const std::string& json) {
    rapidjson::Document document;
    if (!parse(json, document) || !document.IsObject())
        return std::nullopt;
    std::vector<Child> children;
    for (const auto& member : std::as_const(document).GetObject())
        children.push_back(child(textOf(member.name), member.value));
    return children;
}

std::optional<std::vector<Child>> elements(const std::string& json) {
    rapidjson::Document document;
    if (!parse(json, document) || !document.IsArray())
        return std::nullopt;
    std::vector<Child> children;
    for (const auto& element : document.GetArray())
        children.push_back(child({}, element));
    return children;
}

std::string quote(const std::string& text) {
    // The value only points at the text, which outlives the write.
    return write(rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size())));
}

} // namespace jsontext
