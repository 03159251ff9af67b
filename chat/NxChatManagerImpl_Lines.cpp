/*
 * Keeps the list of chat lines and handles what the user types. SendInstantMessage sends commands
 * to ParseCommand, answers repeated lines with an announcement, and stores any other line as
 * pending before sending it. Lines made on this side go through PushLocalLine, which adds them to
 * the list and tells the dialog. The ban list in userInfo is changed by commands and consulted
 * whenever a line is pushed.
 */
#include "Classes/state/DataManager.h"
#include "chat/ChatText.h"
#include "chat/NxChatManager.h"
#include "chat/NxChatManagerImpl.h"
#include "engine/core/Random.h"
#include "framework/StringUtil.h"
#include "platform/PlatformHelper.h"

#include <algorithm>

using NxChatManager::LocalizedMultiline;

namespace {
constexpr const char* kWhiteSpace = " \t\r\n";
constexpr const char* kWordSeparators = " :;,.\t\r\n";
/// A recent line is similar when it holds more than this share of the new line's words.
constexpr float kSimilarShare = 0.7f;
constexpr size_t kLongestWelcome = 1023;

int repeatLimit() {
    return DataManager::sharedManager()->getProhibitRepeatSayingCount();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
} // namespace

// --- The list

bool NxChatManagerImpl::IsBanMessage(const ChatItem& item) const {
    // Identifiers arrive as text. One that reads as 0 never counts as banned.
    const int sender = chattext::decimalValue(item.identifier);
    return item.type == ChatItem::kUser && sender != 0 && userInfo.banned.contains(sender);
}

// Returns the new line's index, or kBannedIndex for a refused line, which is destroyed. When the
// list is full the oldest line goes first, so the indexes of the remaining lines drop by one.
unsigned long NxChatManagerImpl::PushChatItem(std::unique_ptr<ChatItem> item) {
    if (IsBanMessage(*item))
        return kBannedIndex;
    if (chatList.size() >= kMaxChatItems)
        chatList.erase(chatList.begin());
    chatList.push_back(std::move(item));
    return chatList.size() - 1;
}

// IsBanMessage refuses only kUser lines, so for any other type the index is real and back() is the
// line just pushed. The list keeps ownership; the delegate gets a plain pointer.
void NxChatManagerImpl::PushLocalLine(ChatItem::ChatItemType type, const std::string& text) {
    const unsigned long index = PushChatItem(std::make_unique<ChatItem>(type, text));
    m_dialogDelegate.notify(&NxChatManagerDelegate::OnChatMessage, ChatDelegateMsgType::NewItem, index,
                            chatList.back().get());
}

void NxChatManagerImpl::PushWelcomeChannelMessage() {
    // Channel 7 is shown as "0007".
    const std::string text = strutil::format(LocalizedMultiline("str.chat.msg.channel.welcome"),
                                             strutil::format("%04d", userInfo.channel));
    PushLocalLine(ChatItem::kWelcome, chattext::clipped(text, kLongestWelcome));
    SetChannel(userInfo.channel);
}

void NxChatManagerImpl::PushAnnouncement() {
    PushLocalLine(ChatItem::kSystem,
                  strutil::format(LocalizedMultiline("str.chat.notice.no.repeat"), repeatLimit()));
}

// --- What the user types

void NxChatManagerImpl::SendInstantMessage(const std::string& text) {
    // Commands come before the test of m_compo, so banning works without a connection.
    if (IsCommand(text))
        return ParseCommand(text);
    if (!m_compo)
        return;
    // A refused line is neither sent nor added to m_recentLines, so further tries do not count as
    // repeats themselves.
    if (CheckRepeatMessage(text))
        return PushAnnouncement();

    auto pending = std::make_unique<ChatItem>(ChatItem::kUser, text);
    pending->identifier = std::to_string(userInfo.identifier);
    pending->name = userInfo.name;
    pending->avatar = userInfo.avatar;
    int msgId = 0;
    // Draws again while the number is taken, or a line still waiting would be overwritten.
    // onChatEvent erases the entry by this number.
    do
        msgId = static_cast<int>(engine::random::next());
    while (m_pendingLines.contains(msgId));
    m_pendingLines[msgId] = std::move(pending);
    m_compo->SendInstantMessage(userInfo, text, msgId);

    // Twice the limit is remembered: with a limit of 3, the seventh line pushes out the first.
    // With a limit of 0 the size test holds even for an empty list, hence the test for emptiness.
    if (!m_recentLines.empty() && std::ssize(m_recentLines) >= 2LL * repeatLimit())
        m_recentLines.pop_front();
    m_recentLines.push_back(text);
}

// Refuses a line once enough recent ones are similar, in a row or not. Of five words four must be
// found (0.8), as three give only 0.6. Words are looked for as parts of the line, so "he" is also
// found in "there".
bool NxChatManagerImpl::CheckRepeatMessage(const std::string& text) const {
    std::vector<std::string> words;
    if (!StringUtil::Split(text, kWordSeparators, words))
        return false;
    const auto isSimilar = [&](const std::string& line) {
        const auto shared = std::ranges::count_if(words, [&](const auto& word) { return contains(line, word); });
        return static_cast<float>(shared) / static_cast<float>(words.size()) > kSimilarShare;
    };
    return std::ranges::count_if(m_recentLines, isSimilar) >= repeatLimit();
}

bool NxChatManagerImpl::IsCommand(const std::string& text) {
    return StringUtil::TrimString(text, kWhiteSpace).starts_with('/');
}

void NxChatManagerImpl::ParseCommand(const std::string& text) {
    std::vector<std::string> tokens;
    StringUtil::Split(text, kWhiteSpace, tokens);
    auto token = std::ranges::find_if(tokens, [](const auto& word) { return word.starts_with('/'); });
    if (tokens.size() < 2 || token == tokens.end())
        return;

    // The first letter decides, in English or in Korean.
    const std::string command = strutil::toUpper(*token);
    // The slash is part of the search, so "/unban" is not taken for a ban because of its inner
    // "b".
    const bool ban = contains(command, "/B") || contains(command, "/차");
    if (!ban && !contains(command, "/U") && !contains(command, "/해"))
        return PushBanComment(localized("str.chat.command.invalid"));

    std::string names;
    while (++token != tokens.end()) {
        const int identifier = StringUtil::GetHashCode(*token);
        // Users cannot ban themselves, and lifting a ban skips names that are not banned. Skipped
        // names are left out of the reply, and if none remains there is no reply.
        if (ban ? identifier == userInfo.identifier : !userInfo.banned.contains(identifier))
            continue;
        ban ? AddBanUser(identifier) : RemoveBanUser(identifier);
        names += *token + " ";
    }
    if (!names.empty())
        PushBanComment(localized(ban ? "str.chat.command.ban" : "str.chat.command.unban") + names);
}
