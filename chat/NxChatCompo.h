#pragma once

#include "Classes/state/UserInfo.h"
#include "chat/ChatTypes.h"
#include "chat/EventThread.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <map>

/// The chat's connection: one Socket.IO client at a time, each watched by two threads. One of them asks the manager
/// to connect again after a loss; the other closes a connection whose pings go unanswered. Public operations are
/// for the engine thread.
class NxChatCompo : public engine::net::SocketDelegate,
                    public engine::net::SocketSubscriber,
                    public engine::Object,
                    public NxBaseObject {
public:
    using Client = engine::net::SocketClient;

    enum Flag : uint32_t {
        kSuspended = 0x10,
        kJoining = 0x100,
        kRoomReplySeen = 0x200,     ///< One of "join" and "members" has come.
        kReconnectPending = 0x1000, ///< Connect as soon as the client has closed.
        kReconnectRequested = 0x4000,
    };
    enum class InvokeType { CloseTimeout, ConnectingTimeout, DelayedConnect, JoiningTimeout };

    static engine::Ref<NxChatCompo> Create(const std::string& url) { return new NxChatCompo(url); }
    ~NxChatCompo() override;

    /// Gives up any earlier connection for a new one. False while the current one is still connecting.
    bool Connect();
    /// Closes the socket. The connection stays wanted, so another follows after the back-off.
    void Close() { Close(m_currentClient); }
    void Close(Client* client);
    /// Closes for good, unless `SetReconnect` came first.
    void Disconnect();
    void SetReconnect();
    void Reset() { clearFlag(kAllFlags); }
    void SuspendSocketThd();
    void ResumeSocketThd();
    /// Takes the back-off back to its start when all is well.
    void VerifyingConnection();

    bool IsConnected() const;
    bool IsSocketOpened() const;
    bool IsTryingConnect() const;
    int BackoffSeconds() const { return m_backoffSec; }

    void On(const std::string& event, SocketSubscriber* target, Handler handler);
    void Off(const std::string& event, SocketSubscriber* target, Handler handler);
    void Emit(const std::string& event, const std::string& body);
    /// The server chooses the channel.
    void JoinChannel(const ChatSettings& settings, const UserInfo& user, int channel);
    void MoveRoom(int channel);
    void SendSystemMessage(const UserInfo& user, const std::string& text);
    /// Masks forbidden words.
    void SendInstantMessage(const UserInfo& user, const std::string& text, int msgId);

    void OnPing();
    void OnPong();
    /// Wakes a client's watchdogs, waits up to `ms` for each that is due to end, and forgets the client.
    void TerminateThread(Client* client, int ms);
    /// The same for all clients, forgetting none.
    void TerminateThreads(int ms);
    void FireInvoke(InvokeType type, float seconds);
    void CancelInvoke(InvokeType type);

    /// The bodies of the reconnect watchdog and of the pong watchdog.
    void RunSocketThd(Client* client);
    void UpdateSocketThd(Client* client);

private:
    using Record = std::shared_ptr<EventThread>;

    static constexpr int kPollIntervalMs = 100;
    static constexpr int kPongTimeoutSec = 10; ///< Also the time allowed for connecting.
    static constexpr int kJoinTimeoutSec = 10;
    static constexpr int kFirstBackoffSec = 2;
    /// The most that a wait for a woken worker to end may take. It goes on as soon as the worker has ended, which
    /// takes a moment unless the machine is busy; and only a worker that is due to end is waited for.
    static constexpr int kWorkerWaitMs = 100;

    explicit NxChatCompo(std::string url) : m_url(std::move(url)) {}

    void onClosed(Client* client) override { Closed(client); }
    void onFailed(Client* client, const std::string& reason) override;
    void onOpened(Client* client) override;
    void onConnEvent(Client* client, const std::string& event, const std::string& data);
    void Closed(Client* client);
    void Lose(Client* client);
    void OnInvoke(InvokeType type);
    void BeginJoining();

    Record FindRecord(Client* client) const;
    Record CurrentRecord() const { return FindRecord(m_currentClient); }
    std::vector<Record> AllRecords() const;
    void DropRecord(Client* client);
    void StampPingTime();
    void StartWorkers(const Record& record);
    void WakeWorkers(EventThread& record, int ms);
    void WorkerEnded(EventThread& record);
    /// Ends every connection and its watchdogs.
    void RetireRecords();
    void JoinWorkers(bool onlyEnded);
    void TriggerTimeout(Client* client);

    const std::string m_url;
    std::atomic<int> m_backoffSec = kFirstBackoffSec;
    std::atomic<int64_t> m_lastPingTime = 0; ///< In whole seconds.
    std::atomic<Client*> m_currentClient = nullptr;
    mutable std::mutex m_recordsMutex;
    std::map<Client*, Record> m_records; ///< Until both workers have ended.
    std::vector<Record> m_unjoined;      ///< Until their threads are joined; engine thread only.
    engine::Timers m_timers{this};
};

namespace NxChatManager {
/// Thread entries; the argument is the `EventThread` to watch.
void* RunSocket(void* record);
void* UpdateSocket(void* record);
} // namespace NxChatManager
