/*
 * Screens and parses JSON text from a peer, then looks up members and prints values back as text.
 * A scan of the raw text comes before the parser, which recurses with the nesting and so must not
 * see text that is too deep.
 */
#include "engine/net/PeerJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine::net {

namespace {
constexpr int kDeepestNesting = 64;

// Counts the brackets open outside strings: 64 at once pass, a 65th is refused. Mismatched
// brackets are left for the parser to reject.
bool isShallow(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Within a string a backslash also skips the next character, so an escaped quote does not
        // end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > kDeepestNesting)
            return false;
    }
    return true;
}
} // namespace

bool parsePeerJson(std::string_view text, rapidjson::Document& document) {
    // The parser would take a zero byte for the end of the text.
    return text.find('\0') == text.npos && isShallow(text) &&
           !document.Parse(std::string(text).c_str()).HasParseError();
}

const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view name) {
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject()) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name)
            return &member.value;
    }
    return nullptr;
}

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

} // namespace engine::net
