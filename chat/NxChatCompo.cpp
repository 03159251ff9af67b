/*
 * Opens, closes and replaces the chat's socket client, and keeps a record of flags for each client
 * that its watchdog threads share. Connecting retires the earlier records and starts workers on a
 * new one. A loss marks the record and, if the connection is still wanted, requests another.
 * Timers cover answers that never come, and they post messages to the engine thread instead of
 * connecting themselves.
 */
#include "chat/NxChatCompo.h"

#include "chat/JsonManager.h"
#include "chat/NxChatManager.h"
#include "engine/core/Log.h"

namespace {
constexpr float kCloseTimeoutSec = 1, kConnectDelaySec = 0.1f;
constexpr int kBackoffDoublesBelowSec = 60;

std::string timerName(NxChatCompo::InvokeType type) {
    return std::to_string(static_cast<int>(type));
}
} // namespace

NxChatCompo::~NxChatCompo() {
    RetireRecords();
    // Joins every worker, not just those that have ended, because their records refer to this
    // object.
    JoinWorkers(false);
}

bool NxChatCompo::Connect() {
    if (IsTryingConnect())
        return false;
    // The new client is made before the old one is given up, so a failure here leaves the earlier
    // connection as it was.
    const auto client = Client::connect(m_url, *this, JsonManager::Framing());
    if (!client)
        return false;
    for (const char* event : {"open", "close", "error"})
        client->on(event, this, static_cast<Handler>(&NxChatCompo::onConnEvent));
    RetireRecords();
    // Drops what belonged to the earlier connection, such as an unfinished join or a pending
    // reconnect.
    Reset();
    FireInvoke(InvokeType::ConnectingTimeout, kPongTimeoutSec);
    StampPingTime();
    m_currentClient = client.get();
    JoinWorkers(true);

    const auto record = std::make_shared<EventThread>(*this, client);
    // Flags and gate are set before the threads start, so that the workers find the connection
    // wanted and under way.
    record->setFlag(EventThread::kActive | EventThread::kConnecting);
    record->runGate.Set();
    StartWorkers(record);
    return true;
}

void NxChatCompo::Close(Client* client) {
    const Record record = FindRecord(client);
    if (!record)
        return;
    // `kActive` is left alone, which is why a connection closed this way is followed by another.
    record->setFlag(EventThread::kClosing | EventThread::kDead);
    StampPingTime();
    client->disconnect();
    TerminateThreads(kWorkerWaitMs);
}

// Also without a current client, when the record of a lost one is waiting to ask for the next.
void NxChatCompo::Disconnect() {
    StampPingTime();
    RetireRecords();
}

void NxChatCompo::SetReconnect() {
    // Two paths may answer this flag: `Closed`, or the timer when the client has not closed within
    // a second. Each clears it and goes on only if it was still set, so one request leads to one
    // connect.
    setFlag(kReconnectPending);
    FireInvoke(InvokeType::CloseTimeout, kCloseTimeoutSec);
}

void NxChatCompo::VerifyingConnection() {
    if (IsConnected() && IsSocketOpened())
        m_backoffSec = kFirstBackoffSec;
}

bool NxChatCompo::IsConnected() const {
    const Record record = CurrentRecord();
    return record && record->hasFlag(EventThread::kActive);
}

bool NxChatCompo::IsSocketOpened() const {
    const Client* client = m_currentClient;
    return client && client->isOpen();
}

bool NxChatCompo::IsTryingConnect() const {
    const Record record = CurrentRecord();
    return record && record->hasFlag(EventThread::kConnecting);
}

void NxChatCompo::On(const std::string& event, SocketSubscriber* target, Handler handler) {
    if (const Record record = CurrentRecord())
        record->client->on(event, target, handler);
}

void NxChatCompo::Off(const std::string& event, SocketSubscriber* target, Handler handler) {
    if (const Record record = CurrentRecord())
        record->client->off(event, target, handler);
}

void NxChatCompo::onOpened(Client*) {
    m_backoffSec = kFirstBackoffSec;
    clearFlag(kReconnectRequested);
}

void NxChatCompo::onConnEvent(Client* client, const std::string& event, const std::string&) {
    // The other two events need nothing here, since losses arrive through `onClosed` and
    // `onFailed`.
    if (event != "open")
        return;
    if (const Record record = FindRecord(client))
        record->clearFlag(EventThread::kConnecting);
    CancelInvoke(InvokeType::ConnectingTimeout);
    onOpened(client);
}

void NxChatCompo::onFailed(Client* client, const std::string& reason) {
    engine::log::debug("chat", "[NxChatCompo] Cannot connect: %s", reason.c_str());
    // Doubling stops once the value has reached 60 or more: 2, 4, 8, 16, 32, 64, and then 64 for
    // every further failure until a connection opens.
    if (m_backoffSec < kBackoffDoublesBelowSec)
        m_backoffSec = m_backoffSec * 2;
    Lose(client);
}

void NxChatCompo::Closed(Client* client) {
    Lose(client);
    if (clearFlag(kReconnectPending))
        FireInvoke(InvokeType::DelayedConnect, kConnectDelaySec);
}

void NxChatCompo::Lose(Client* client) {
    if (const Record record = FindRecord(client)) {
        record->clearFlag(EventThread::kConnecting);
        // Left to the watchdog, the request would be lost whenever that thread was slow to wake.
        if (client == m_currentClient)
            setFlag(kReconnectRequested, record->hasFlag(EventThread::kActive));
        else
            record->clearFlag(EventThread::kActive);
    }
    TerminateThread(client, kWorkerWaitMs);
}

void NxChatCompo::FireInvoke(InvokeType type, float seconds) {
    // The timer's name is the enum's number, which is how `CancelInvoke` finds it.
    m_timers.once(timerName(type), seconds, [this, type] { OnInvoke(type); });
}

void NxChatCompo::CancelInvoke(InvokeType type) {
    m_timers.cancel(timerName(type));
}

void NxChatCompo::OnInvoke(InvokeType type) {
    using NxChatManager::SendMessageToUIThread;
    switch (type) {
    case InvokeType::CloseTimeout:
        if (clearFlag(kReconnectPending))
            SendMessageToUIThread(NXCHAT_UI_MSG::Connect);
        break;
    case InvokeType::ConnectingTimeout:
        // Only an attempt still under way is given up. With the flag cleared, `Connect` is no
        // longer refused.
        if (const Record record = CurrentRecord(); record && record->clearFlag(EventThread::kConnecting))
            SendMessageToUIThread(NXCHAT_UI_MSG::RefreshState);
        break;
    case InvokeType::DelayedConnect: SendMessageToUIThread(NXCHAT_UI_MSG::Connect); break;
    case InvokeType::JoiningTimeout:
        if (hasFlag(kJoining)) {
            // Both go together, so that a reply seen in this attempt does not count towards the
            // next.
            clearFlag(kJoining | kRoomReplySeen);
            SendMessageToUIThread(NXCHAT_UI_MSG::RefreshState);
        }
        break;
    }
}
