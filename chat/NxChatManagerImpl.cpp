/*
 * Keeps the chat's connection, user and channel in step with what the player and the server ask
 * for. `Connect` and `Disconnect` open and end the link and attach or detach the event handlers
 * with it, and `VerifyingConnection` chooses between them from the wanted and the actual state.
 * Chat lines and requests from other threads go into a queue under `m_uiQueueMutex`, from which a
 * timer takes one message each frame on the engine thread.
 */
#include "chat/NxChatManagerImpl.h"

#include "framework/StringUtil.h"
#include "platform/PlatformHelper.h"

#include <algorithm>

namespace {
constexpr float kZombieRoadCheckSeconds = 60;
// The limit of a single wait. A record can need two, one for each worker, and so hold the caller
// for 4000 ms.
constexpr int kShutdownWaitMs = 2000;
/// One message is handled each frame, so a flood must not queue without end.
constexpr size_t kMostQueuedMessages = 300;
} // namespace

void NxChatManagerImpl::Initialize(const std::string& url, int maxChannel, int maxUser, const std::string& appName,
                                   const std::string& domain, double fadeTime) {
    Finalize();
    m_compo = NxChatCompo::Create(url);
    Reset();
    SetProperties(maxChannel, maxUser, appName, domain, fadeTime);
    m_timers.everyFrame("queue", [this](float) { HandleNextMessage(); });
    m_timers.every("zombieRoad", kZombieRoadCheckSeconds, [this] { CheckOpenZombieRoad(); });
}

void NxChatManagerImpl::Finalize() {
    // Timers go first, as their callbacks use the connection. The queue goes last and is locked
    // only after the workers have ended: they may still add to it, and would block on the lock
    // while the reset waits for them.
    m_timers.cancelAll();
    m_compo.reset();
    const std::lock_guard lock(m_uiQueueMutex);
    m_uiQueue.clear();
}

void NxChatManagerImpl::SetProperties(int maxChannel, int maxUser, const std::string& appName,
                                      const std::string& domain, double fadeTime) {
    settings.maxChannel = maxChannel;
    settings.maxUser = maxUser;
    settings.appName = appName;
    settings.domain = domain;
    settings.fadeTime = fadeTime;
}

void NxChatManagerImpl::Reset() {
    // This also forgets that the zombie road was announced, so after each successful connect an
    // open one is announced again.
    clearFlag(kAllFlags);
    m_errorCount = 0;
}

// --- Connection

bool NxChatManagerImpl::Connect() {
    if (!m_compo || !m_compo->Connect())
        return false;
    Reset();
    Subscribe(true);
    if (slangList.IsEmpty())
        slangList.LoadSlangs(PlatformHelper::sharedHelper()->getForbiddenStringTable());
    return true;
}

void NxChatManagerImpl::Disconnect() {
    if (!m_compo)
        return;
    // Detached first, so that the close made here does not come back as an event.
    Subscribe(false);
    m_compo->Disconnect();
}

void NxChatManagerImpl::Subscribe(bool on) {
    // One list serves both directions, so `Off` names the same pairs of event and handler that
    // `On` did.
    const auto operation = on ? &NxChatCompo::On : &NxChatCompo::Off;
    const auto apply = [&](auto handler, std::initializer_list<const char*> events) {
        for (const char* event : events)
            (m_compo.get()->*operation)(event, this, static_cast<Handler>(handler));
    };
    apply(&NxChatManagerImpl::onConnEvent, {"open", "close", "error", "ping", "pong"});
    apply(&NxChatManagerImpl::onChatEvent, {"echo", "chat"});
    apply(&NxChatManagerImpl::onRoomEvent, {"join", "left", "members", "moveRoom"});
}

void NxChatManagerImpl::Close() {
    if (m_compo)
        m_compo->Close();
}

void NxChatManagerImpl::TerminateThreads() {
    if (m_compo)
        m_compo->TerminateThreads(kShutdownWaitMs);
}

void NxChatManagerImpl::VerifyingConnection(int) {
    if (!m_compo)
        return;
    if (IsConnected()) {
        if (!IsSocketOpened() && !m_compo->IsTryingConnect())
            Disconnect();
        m_compo->VerifyingConnection();
    } else if (IsSocketOpened()) {
        Disconnect();
    } else if (IsChatOn()) {
        Connect();
    }
    RefreshWindow();
}

void NxChatManagerImpl::ChatOn(bool on) {
    if (!on)
        Disconnect();
    else if (!IsSocketOpened())
        Connect();
    // Stored even when the connect fails, so that a later `VerifyingConnection` tries again.
    userInfo.chatOn = on;
}

void NxChatManagerImpl::OnApplicationPause(bool paused) {
    if (!m_compo)
        return;
    if (paused)
        return m_compo->SuspendSocketThd();
    m_compo->ResumeSocketThd();
    RefreshWindow();
}

// --- The queue

void NxChatManagerImpl::SendMessageToUIThread(std::unique_ptr<ChatItem> item) {
    const std::lock_guard lock(m_uiQueueMutex);
    m_uiQueue.push_back({.kind = NXCHAT_UI_MSG::AddItem, .item = std::move(item)});
    // Drops the oldest line and never a request: with 300 waiting, the new one makes 301 and one
    // goes. The search cannot fail, as a line was just added.
    if (m_uiQueue.size() > kMostQueuedMessages)
        m_uiQueue.erase(std::ranges::find(m_uiQueue, NXCHAT_UI_MSG::AddItem, &UIMessage::kind));
}

void NxChatManagerImpl::SendMessageToUIThread(NXCHAT_UI_MSG kind) {
    const std::lock_guard lock(m_uiQueueMutex);
    m_uiQueue.push_back({kind});
}

void NxChatManagerImpl::HandleNextMessage() {
    std::unique_lock lock(m_uiQueueMutex);
    if (m_uiQueue.empty())
        return;
    UIMessage message = std::move(m_uiQueue.front());
    m_uiQueue.pop_front();
    // Handling may queue further messages, which would block on a lock still held here.
    lock.unlock();

    using Delegate = NxChatManagerDelegate;
    if (message.kind == NXCHAT_UI_MSG::Connect) {
        // The request may have been overtaken while it waited.
        if (IsChatOn() && !IsSocketOpened())
            Connect();
    } else if (message.kind == NXCHAT_UI_MSG::AddItem && message.item) {
        // Taken before the move. A banned line gives index 21, which fails the test below, so the
        // pointer is used only for a line that went into the list.
        ChatItem* item = message.item.get();
        if (const unsigned long index = PushChatItem(std::move(message.item)); index < kMaxChatItems) {
            m_dialogDelegate.notify(&Delegate::OnChatMessage, ChatDelegateMsgType::NewItem, index, item);
            m_floatingBarDelegate.notify(&Delegate::OnChatMessage, ChatDelegateMsgType::NewItem, index, item);
        }
    } else if (message.kind == NXCHAT_UI_MSG::RefreshState) {
        m_dialogDelegate.notify(&Delegate::OnChatMessage, ChatDelegateMsgType::RefreshState, 0, nullptr);
        RefreshWindow();
    }
}

// --- User and channel

void NxChatManagerImpl::UpdateUserName(const std::string& name) {
    userInfo.name = name;
    userInfo.identifier = StringUtil::GetHashCode(name);
}

void NxChatManagerImpl::ResetUserName(const std::string& name) {
    UpdateUserName(name);
    // Without a connection the new name simply goes out with the next join.
    if (!IsConnected())
        return;
    // The server learns a name only from "join".
    if (IsSocketOpened()) {
        m_compo->SetReconnect();
        Disconnect();
    }
    ClearChatList();
    userInfo.channel = 0;
}

void NxChatManagerImpl::SetUserGrade(int grade, unsigned avatar) {
    userInfo.grade = grade;
    userInfo.avatar = static_cast<int>(avatar);
}

void NxChatManagerImpl::SetChannel(int channel) {
    userInfo.channel = channel;
    // The channel travels in the place of the line's index.
    m_dialogDelegate.notify(&NxChatManagerDelegate::OnChatMessage, ChatDelegateMsgType::ChannelChanged, channel,
                            nullptr);
}

void NxChatManagerImpl::ResetChannel() {
    userInfo.channel = 0;
    m_floatingBarDelegate.notify(&NxChatManagerDelegate::ClearChatBar);
}

void NxChatManagerImpl::JoinChannel(int channel) {
    if (m_compo)
        m_compo->JoinChannel(settings, userInfo, channel);
}

void NxChatManagerImpl::MoveRoom(int channel) {
    // A connection that died is dealt with before the request goes out.
    VerifyingConnection();
    if (m_compo)
        m_compo->MoveRoom(channel);
}
