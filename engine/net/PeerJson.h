#pragma once

#include <rapidjson/document.h>
#include <string>
#include <string_view>

/// JSON that comes from the network.
namespace engine::net {

/// False unless the whole text is one JSON value, nested shallowly enough to be walked by recursion.
bool parsePeerJson(std::string_view text, rapidjson::Document& document);
/// The first member of that name; null when there is none or the value is no object.
const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view name);
std::string compactJson(const rapidjson::Value& value);

} // namespace engine::net
