/*
 * Turns an event name and a JSON body into the text of one protocol version. Both builders parse
 * the body and write it anew, turning values that are not objects into strings: the name "x" with
 * {"n":5} becomes ["x",{"n":"5"}] in the newer form.
 */
#include "chat/JsonStream.h"

#include "engine/net/PeerJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using namespace engine::net;

namespace {
void writeBody(JsonStream::Writer& writer, const std::string& body) {
    rapidjson::Document document;
    // The braces are written whether or not the body parses, which keeps the frame well formed.
    writer.StartObject();
    if (parsePeerJson(body, document))
        JsonStream::BuildJson(writer, document);
    writer.EndObject();
}
} // namespace

std::string JsonStream::BuildJsonV09(const std::string& name, const std::string& args) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("name");
    writer.String(name.c_str());
    writer.Key("args");
    writer.StartArray();
    writeBody(writer, args);
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

std::string JsonStream::BuildJsonV10(const std::string& name, const std::string& args) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartArray();
    writer.String(name.c_str());
    writeBody(writer, args);
    writer.EndArray();
    return buffer.GetString();
}

void JsonStream::BuildJson(Writer& writer, const rapidjson::Value& value) {
    if (!value.IsObject())
        return;
    for (const auto& member : value.GetObject()) {
        // Looking the name up again finds its first value, so {"a":1,"a":2} writes "a":"1" twice.
        const rapidjson::Value& first = value[member.name];
        writer.Key(member.name.GetString());
        if (first.IsObject()) {
            writer.StartObject();
            // The caller writes the braces, here and at the top level. Nesting is kept for objects
            // only: {"a":{"b":1},"c":[2]} gives "a":{"b":"1"},"c":"[2]".
            BuildJson(writer, first);
            writer.EndObject();
        } else {
            writer.String(first.IsString() ? first.GetString() : compactJson(first).c_str());
        }
    }
}
