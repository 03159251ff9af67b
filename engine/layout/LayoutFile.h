#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::layout {

using Json = rapidjson::Value;

/// The parsed file, whose root is an object; null, after a log line, when it is missing or malformed.
/// Each file is parsed once.
std::shared_ptr<const rapidjson::Document> loadFile(const std::string& path);
/// The same for a text in memory; `name` is for the log.
std::shared_ptr<const rapidjson::Document> parseText(std::string_view text, const std::string& name);

/// The characters of a JSON string; empty for any other value.
inline std::string_view view(const Json& value) {
    return value.IsString() ? std::string_view(value.GetString(), value.GetStringLength()) : std::string_view("");
}

/// The member of a JSON object; null when it is absent or the value is no object.
const Json* member(const Json& object, std::string_view name);

} // namespace engine::layout
