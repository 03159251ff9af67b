/*
 * Turns the chat's outgoing requests into JSON text and emits them on the current client. The send
 * functions build their text with `body` and pass it through `Emit`, which drops it silently
 * unless the current record is active. Joining and moving rooms then go through `BeginJoining`, so
 * that both wait under the same timeout.
 */
#include "chat/NxChatCompo.h"
#include "chat/NxChatManager.h"
#include "framework/StringUtil.h"
#include "framework/strutil.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {
using Fields = std::initializer_list<std::pair<const char*, std::string>>;

/// Every value on the wire is a string, numbers too.
std::string body(Fields fields, Fields metadata = {}) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    const auto write = [&](Fields members) {
        for (const auto& [key, value] : members) {
            writer.Key(key);
            writer.String(value.c_str());
        }
    };
    writer.StartObject();
    write(fields);
    // Left out when there is none, not written as an empty object: a move to room 7 gives
    // {"room":"0007"} and nothing else.
    if (metadata.size() > 0) {
        writer.Key("metadata");
        writer.StartObject();
        write(metadata);
        writer.EndObject();
    }
    writer.EndObject();
    return buffer.GetString();
}
} // namespace

void NxChatCompo::Emit(const std::string& event, const std::string& body) {
    if (const Record record = CurrentRecord(); record && record->hasFlag(EventThread::kActive))
        record->client->emit(event, body);
}

void NxChatCompo::JoinChannel(const ChatSettings& settings, const UserInfo& user, int /*channel*/) {
    Emit("join", body({{"appName", settings.appName},
                       {"domain", settings.domain},
                       {"identifier", std::to_string(user.identifier)},
                       {"name", user.name}}));
    BeginJoining();
}

void NxChatCompo::MoveRoom(int channel) {
    Emit("moveRoom", body({{"room", strutil::format("%04d", channel)}}));
    BeginJoining();
}

void NxChatCompo::BeginJoining() {
    if (!m_currentClient)
        return;
    setFlag(kJoining);
    // A reply to an earlier request must not count for this one.
    clearFlag(kRoomReplySeen);
    FireInvoke(InvokeType::JoiningTimeout, kJoinTimeoutSec);
}

void NxChatCompo::SendSystemMessage(const UserInfo& user, const std::string& text) {
    // Unlike a typed line, this text goes out neither filtered nor masked, and its id is fixed at
    // 0.
    if (!text.empty())
        Emit("chat", body({{"msg", text}},
                          {{"userGrade", std::to_string(user.grade)}, {"msgType", "system"}, {"msgId", "0"}}));
}

void NxChatCompo::SendInstantMessage(const UserInfo& user, const std::string& text, int msgId) {
    const std::string filtered = StringUtil::OnFilterByWhiteList(text);
    // Tested after the filter, so a line of which the filter leaves nothing is not sent either.
    if (filtered.empty())
        return;
    Emit("chat", body({{"msg", NxChatManager::GetSlangList().MaskLine(filtered)}},
                      {{"userGrade", std::to_string(user.grade)},
                       {"msgType", "user"},
                       {"msgId", std::to_string(msgId)},
                       {"avatar", std::to_string(user.avatar)}}));
}
