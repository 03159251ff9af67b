/*
 * Turns events of the chat connection into state changes and chat lines. Connection events start a
 * join, count errors or end the connection; chat events are parsed, filtered and handed to the UI
 * thread; room events count only while a join is under way. A join needs two replies, which
 * PairRoomReply brings together before the welcome line is pushed. The flags in m_compo hold the
 * state of the join, and m_pendingLines holds the user's own lines until they come back.
 */
#include "chat/ChatText.h"
#include "chat/JsonManager.h"
#include "chat/NxChatManagerImpl.h"
#include "framework/StringUtil.h"

using chattext::decimalValue;

namespace {
// Errors one to five since the last "open" are only counted; the sixth clears the bar and
// disconnects.
constexpr int kToleratedErrors = 5;
// Far more than the game lets anyone type, and little enough to be laid out within a frame.
constexpr size_t kLongestText = 1024, kLongestName = 64;
constexpr int kMostLineFeeds = 3;
constexpr uint32_t kJoinFlags = NxChatCompo::kJoining | NxChatCompo::kRoomReplySeen;

/// Empty when absent.
std::string field(const std::string& json, const char* key) {
    std::string value;
    JsonManager::ParseKey(key, json, value);
    return value;
}

std::optional<ChatItem::ChatItemType> typeNamed(const std::string& name) {
    if (name == "system")
        return ChatItem::kSystem;
    if (name == "notice")
        return ChatItem::kNotice;
    if (name == "channel")
        return ChatItem::kChannel;
    return name == "user" ? std::optional(ChatItem::kUser) : std::nullopt;
}
} // namespace

void NxChatManagerImpl::onConnEvent(NxChatCompo::Client*, const std::string& event, const std::string&) {
    if (event == "open") {
        m_errorCount = 0;
        JoinChannel(0);
    } else if (event == "close") {
        RefreshWindow();
    } else if (event == "error" && m_errorCount < kToleratedErrors) {
        ++m_errorCount;
    } else if (event == "error") {
        m_floatingBarDelegate.notify(&NxChatManagerDelegate::ClearChatBar);
        Disconnect();
    } else if (event == "ping" && m_compo) {
        m_compo->OnPing();
    } else if (event == "pong" && m_compo) {
        m_compo->OnPong();
    }
}

void NxChatManagerImpl::onChatEvent(NxChatCompo::Client*, const std::string& event, const std::string& data) {
    if (event != "chat")
        return;
    const std::string text = StringUtil::OnFilterByWhiteList(field(data, "msg"));
    const std::string metadata = field(data, "metadata");
    const auto type = typeNamed(field(metadata, "msgType"));
    // A line of an unknown msgType is dropped here, so the type can be dereferenced below.
    if (text.empty() || !type)
        return;

    auto item = std::make_unique<ChatItem>(*type, chattext::displayable(text, kLongestText, kMostLineFeeds));
    if (type == ChatItem::kUser) {
        const std::string msgId = field(metadata, "msgId"), name = field(data, "name");
        if (msgId.empty() || !(settings.flags & ChatSettings::kShowUserLines))
            return;
        item->identifier = chattext::clipped(field(data, "identifier"), kLongestName);
        item->name = chattext::displayable(name, kLongestName, 0);
        item->avatar = decimalValue(field(metadata, "avatar"));
        item->grade = decimalValue(field(metadata, "userGrade"));
        // Compared with the name as received, since item->name may have been shortened. A match is
        // the user's own line coming back, so the copy SendInstantMessage stored under this msgId
        // is done with.
        if (name == userInfo.name)
            m_pendingLines.erase(decimalValue(msgId));
    }
    SendMessageToUIThread(std::move(item));
}

void NxChatManagerImpl::onRoomEvent(NxChatCompo::Client*, const std::string& event, const std::string& data) {
    if (!m_compo || !m_compo->hasFlag(NxChatCompo::kJoining))
        return;
    if (event == "join")
        OnJoinReply(data);
    else if (event == "members")
        OnMembersReply(data);
}

// The channel is the last piece of "room" when cut at colons: "lobby:7" gives 7.
void NxChatManagerImpl::OnJoinReply(const std::string& body) {
    std::vector<std::string> pieces;
    if (!StringUtil::Split(field(body, "room"), ":", pieces))
        return;
    const int channel = decimalValue(pieces.back());
    if (channel < 0 || channel > settings.maxChannel) {
        LeaveChannel();
        return RefreshWindow();
    }
    // Set before pairing, because the pairing may go straight on to the welcome line, which names
    // the channel.
    SetChannel(channel);
    PairRoomReply();
}

void NxChatManagerImpl::OnMembersReply(const std::string& body) {
    std::vector<std::string> members;
    if (!JsonManager::ParseKey("members", body, members) || members.empty())
        return;
    // Exactly maxUser members are still accepted; one more makes the client leave.
    if (std::ssize(members) > settings.maxUser)
        return LeaveChannel();
    RefreshWindow();
    PairRoomReply();
}

// "join" and "members" come in either order; the second completes the join.
void NxChatManagerImpl::PairRoomReply() {
    // The flag is both memory and test: the first reply sets it and stops here, the second finds
    // it set and goes on.
    if (!m_compo->setFlag(NxChatCompo::kRoomReplySeen))
        return;
    // With kJoining gone, onRoomEvent ignores later replies, and the next join starts with no
    // reply seen.
    m_compo->clearFlag(kJoinFlags);
    PushWelcomeChannelMessage();
    CheckOpenZombieRoad();
}

// m_compo is used after Close(), so Close() must leave it in place.
void NxChatManagerImpl::LeaveChannel() {
    ResetChannel();
    Close();
    m_compo->clearFlag(kJoinFlags);
}
