/*
 * Holds one stream for the whole process, whose version decides how outgoing events are framed,
 * and reads single keys out of received bodies. A socket client works through the framing object:
 * its handshake creates the stream, and later events are built to match.
 */
#include "chat/JsonManager.h"

#include "chat/JsonStream.h"
#include "engine/net/PeerJson.h"
#include "engine/net/SocketClient.h"

using namespace engine::net;

namespace {
std::unique_ptr<JsonStream> g_stream;

class ChatFraming : public EventFraming {
    void onHandshake(int version) override { JsonManager::Initialize(version); }
    std::string frame(const std::string& event, const std::string& body) override {
        return JsonManager::BuildJson(event, body);
    }
};

std::string textOf(const rapidjson::Value& value) {
    return value.IsString() ? value.GetString() : compactJson(value);
}
} // namespace

void JsonManager::Initialize(int version) {
    // A later handshake also ends here, and its version is ignored while the stream exists.
    if (g_stream)
        return;
    g_stream = std::make_unique<JsonStream>();
    g_stream->Set(version);
}

void JsonManager::Finalize() {
    g_stream.reset();
}

std::string JsonManager::BuildJson(const std::string& name, const std::string& args) {
    if (g_stream && g_stream->Version() == JsonStream::kVersion09)
        return JsonStream::BuildJsonV09(name, args);
    if (g_stream && g_stream->Version() == JsonStream::kVersion10)
        return JsonStream::BuildJsonV10(name, args);
    return {};
}

EventFraming& JsonManager::Framing() {
    // Created at first use and kept until the process ends, so clients can hold the reference.
    static ChatFraming framing;
    return framing;
}

bool JsonManager::ParseKey(const std::string& key, const std::string& json, std::string& output) {
    rapidjson::Document document;
    const rapidjson::Value* value = parsePeerJson(json, document) ? findMember(document, key) : nullptr;
    // With {"a":5} the key "a" gives 5, and with {"a":"x"} it gives x without quotes.
    if (value)
        output = textOf(*value);
    return value != nullptr;
}

bool JsonManager::ParseKey(const std::string& key, const std::string& json, std::vector<std::string>& output) {
    rapidjson::Document document;
    const rapidjson::Value* value = parsePeerJson(json, document) ? findMember(document, key) : nullptr;
    if (!value)
        return false;
    if (value->IsArray()) {
        // Strings in an array keep their quotes, unlike those in an object: ["x"] appends "x" with
        // its quotes, {"k":"x"} appends a bare x.
        for (const auto& item : value->GetArray())
            output.push_back(compactJson(item));
    } else if (value->IsObject()) {
        for (const auto& member : value->GetObject())
            output.push_back(textOf(member.value));
    } else if (value->IsString()) {
        output.push_back(textOf(*value));
    }
    // A number or a boolean appends nothing but still counts as found, so true does not promise a
    // longer `output`.
    return true;
}
