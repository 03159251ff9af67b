#pragma once

#include "chat/ChatDelegates.h"
#include "chat/NxChatCompo.h"
#include "chat/SlangInfo.h"
#include "framework/WeakNode.h"

#include <list>

/// The state of the chat, and its reactions to the user and to the server. Only the functions of `NxChatManager`
/// reach it, on the engine thread.
class NxChatManagerImpl : public engine::Object,
                          public NxBaseObject,
                          public DialogNickNameDelegate,
                          public engine::net::SocketSubscriber {
public:
    static constexpr unsigned long kMaxChatItems = 20;
    /// What `PushChatItem` gives for a line of a banned user.
    static constexpr unsigned long kBannedIndex = 21;

    ~NxChatManagerImpl() override { Finalize(); }

    // --- Life and connection

    void Initialize(const std::string& url, int maxChannel, int maxUser, const std::string& appName,
                    const std::string& domain, double fadeTime);
    void Finalize();
    void SetProperties(int maxChannel, int maxUser, const std::string& appName, const std::string& domain,
                       double fadeTime);
    void Reset();
    bool Connect();
    void Disconnect();
    void Close();
    void TerminateThreads();
    void VerifyingConnection(int unused = 0);
    bool IsConnected() const { return m_compo && m_compo->IsConnected(); }
    bool IsSocketOpened() const { return m_compo && m_compo->IsSocketOpened(); }
    bool IsChatOn() const { return userInfo.chatOn; }
    void ChatOn(bool on);
    void OnApplicationPause(bool paused);

    void SetDialogDelegate(NxChatManagerDelegate* window) { m_dialogDelegate = window; }
    void SetFloatingBarDelegate(NxChatManagerDelegate* bar) { m_floatingBarDelegate = bar; }
    void SetBaseCaller(engine::Node* node) { m_baseCaller = node; }
    void ResetBaseCaller() { m_baseCaller = nullptr; }

    /// Queues work for a later frame. The second form is for any thread.
    void SendMessageToUIThread(std::unique_ptr<ChatItem> item);
    void SendMessageToUIThread(NXCHAT_UI_MSG kind);

    // --- User and channel

    void UpdateUserName(const std::string& name);
    void ResetUserName(const std::string& name);
    void SetUserGrade(int grade, unsigned avatar);
    void AddBanUser(int identifier) { userInfo.banned.insert(identifier); }
    void RemoveBanUser(int identifier) { userInfo.banned.erase(identifier); }
    void ResetBanUser() { userInfo.banned.clear(); }
    void SetChannel(int channel);
    void ResetChannel();
    void JoinChannel(int channel);
    void MoveRoom(int channel);

    void onDialogClicked(engine::Node*, int) override {}
    void onDialogClose(engine::Node*) override {}
    void UpdateNickName(const char* name) override { ResetUserName(name ? name : ""); }

    // --- Lines

    void SendInstantMessage(const std::string& text);
    void SendSystemMessage(const std::string& text);
    static bool IsCommand(const std::string& text);
    void ParseCommand(const std::string& text);
    bool CheckRepeatMessage(const std::string& text) const;
    /// Adds to the list, from which the oldest line may drop, and gives the index.
    unsigned long PushChatItem(std::unique_ptr<ChatItem> item);
    static void DeleteChatItem(std::unique_ptr<ChatItem> item) { item.reset(); }
    bool IsBanMessage(const ChatItem& item) const;
    void ClearChatList() { chatList.clear(); }
    void ClearMsgMap() { m_pendingLines.clear(); }
    void PushWelcomeChannelMessage();
    /// The notice that refuses a repeated line.
    void PushAnnouncement();
    void PushBanComment(const std::string& text) { PushLocalLine(ChatItem::kSystem, text); }

    // --- Announcements

    void ChatGainMonster(const std::string& key);
    void ChatEvolutionMonster(const std::string& fromKey, const std::string& toKey);
    void ChatMaxLevelMonster(const std::string& key);
    void ChatClearDungeon(const std::string& name);
    void ChatOpenZombieRoad(const std::string& timeText);
    void CheckOpenZombieRoad(float unused = 0);

    // --- Events of the connection

    void onConnEvent(NxChatCompo::Client* client, const std::string& event, const std::string& data);
    void onChatEvent(NxChatCompo::Client* client, const std::string& event, const std::string& data);
    void onRoomEvent(NxChatCompo::Client* client, const std::string& event, const std::string& data);

    ChatSettings settings;
    UserInfo userInfo;
    NxChatManager::SlangInfo slangList;
    ChatList chatList;

private:
    static constexpr uint32_t kZombieRoadAnnounced = 0x10;

    void HandleNextMessage();
    void Subscribe(bool on);
    void RefreshWindow() const { m_dialogDelegate.notify(&NxChatManagerDelegate::CheckAvailable); }
    /// A line that the window shows at once, and the bar not at all.
    void PushLocalLine(ChatItem::ChatItemType type, const std::string& text);
    void OnJoinReply(const std::string& body);
    void OnMembersReply(const std::string& body);
    void PairRoomReply();
    void LeaveChannel();

    int m_errorCount = 0;
    std::list<std::string> m_recentLines;
    /// The user's own lines by message id, until the server relays them.
    std::map<int, std::unique_ptr<ChatItem>> m_pendingLines;
    std::list<UIMessage> m_uiQueue;
    std::mutex m_uiQueueMutex;
    engine::Ref<NxChatCompo> m_compo;
    HandlerSlot<NxChatManagerDelegate> m_dialogDelegate, m_floatingBarDelegate;
    WeakNode m_baseCaller;
    engine::Timers m_timers;
};
