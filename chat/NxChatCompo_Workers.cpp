/*
 * Runs two threads for each client: one asks for a new connection when the client is lost, the
 * other closes a client whose ping stays unanswered. `StartWorkers` puts the client's record in a
 * table shared under `m_recordsMutex`, and each thread looks itself up there. The threads sleep on
 * the record's events and read its flags after waking, so a caller changes the flags first and
 * wakes second. The last worker to end drops the record from the table, while `m_unjoined` keeps
 * it until `JoinWorkers` has joined both threads.
 */
#include "chat/NxChatCompo.h"
#include "chat/NxChatManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {
constexpr int kMsPerSecond = 1000;

/// The record whose pong watchdog this thread is, which must not wait for its own end.
thread_local const EventThread* t_pongWatched = nullptr;

int64_t currentSecond() {
    return static_cast<int64_t>(engine::clock::now());
}

std::optional<pthread_t> startThread(void* (*entry)(void*), EventThread& record) {
    pthread_t thread;
    return pthread_create(&thread, nullptr, entry, &record) == 0 ? std::optional(thread) : std::nullopt;
}

/// True when it was woken. Whoever wakes it has changed the state before, so a wake that the reset swallows is
/// seen.
bool sleepOn(Event& wake, int ms) {
    const bool woken = wake.WaitUntilSet(ms);
    if (woken)
        wake.Reset();
    return woken;
}
} // namespace

void* NxChatManager::RunSocket(void* record) {
    const auto* watched = static_cast<EventThread*>(record);
    watched->owner.RunSocketThd(watched->client.get());
    return nullptr;
}

void* NxChatManager::UpdateSocket(void* record) {
    t_pongWatched = static_cast<EventThread*>(record);
    t_pongWatched->owner.UpdateSocketThd(t_pongWatched->client.get());
    return nullptr;
}

// --- The table

NxChatCompo::Record NxChatCompo::FindRecord(Client* client) const {
    const std::lock_guard lock(m_recordsMutex);
    const auto found = m_records.find(client);
    return found == m_records.end() ? nullptr : found->second;
}

std::vector<NxChatCompo::Record> NxChatCompo::AllRecords() const {
    // The copy lets callers wait for workers without the lock, which an ending worker needs to
    // drop its record.
    const std::lock_guard lock(m_recordsMutex);
    std::vector<Record> records;
    for (const auto& [client, record] : m_records)
        records.push_back(record);
    return records;
}

void NxChatCompo::DropRecord(Client* client) {
    const std::lock_guard lock(m_recordsMutex);
    m_records.erase(client);
}

// --- Starting, waking and ending

void NxChatCompo::StartWorkers(const Record& record) {
    m_unjoined.push_back(record);
    {
        // Must be in the table before the threads start, as a worker that finds no record returns
        // at once.
        const std::lock_guard lock(m_recordsMutex);
        m_records[record->client.get()] = record;
    }
    record->runThread = startThread(NxChatManager::RunSocket, *record);
    if (!record->runThread)
        return DropRecord(record->client.get());
    record->updateThread = startThread(NxChatManager::UpdateSocket, *record);
    if (!record->updateThread) {
        // Counts the thread that never ran as ended, so that the run worker's end drops the record
        // and a wait for this one returns at once.
        WorkerEnded(*record);
        record->updateEnded.Set();
    }
}

void NxChatCompo::WorkerEnded(EventThread& record) {
    // `setFlag` gives the state from before: the first worker to end finds the flag clear, the
    // second finds it set and drops the record.
    if (record.setFlag(EventThread::kWorkerEnded))
        DropRecord(record.client.get());
}

void NxChatCompo::WakeWorkers(EventThread& record, int ms) {
    // A suspended worker stays behind its gate unless its record is no longer wanted, since it
    // must get through to end.
    const bool wanted = record.hasFlag(EventThread::kActive);
    if (!wanted || !hasFlag(kSuspended))
        record.runGate.Set();
    record.backoffWake.Set();
    record.pingGate.Set();
    record.pollWake.Set();
    if (t_pongWatched)
        return;
    if (!wanted)
        record.runEnded.WaitUntilSet(ms);
    if (record.hasFlag(EventThread::kDead))
        record.updateEnded.WaitUntilSet(ms);
}

void NxChatCompo::TerminateThread(Client* client, int ms) {
    if (const Record record = FindRecord(client)) {
        record->setFlag(EventThread::kDead);
        WakeWorkers(*record, ms);
    }
    m_currentClient.compare_exchange_strong(client, nullptr);
}

void NxChatCompo::TerminateThreads(int ms) {
    for (const Record& record : AllRecords())
        WakeWorkers(*record, ms);
}

void NxChatCompo::RetireRecords() {
    for (const Record& record : AllRecords()) {
        record->clearFlag(EventThread::kActive | EventThread::kConnecting);
        record->setFlag(EventThread::kClosing | EventThread::kDead);
        record->client->disconnect();
    }
    TerminateThreads(kWorkerWaitMs);
}

void NxChatCompo::JoinWorkers(bool onlyEnded) {
    std::erase_if(m_unjoined, [&](const Record& record) {
        for (auto* thread : {&record->runThread, &record->updateThread}) {
            // `pthread_tryjoin_np` fails for a thread still running, whose handle stays for a
            // later call; a joined one is reset, as it must not be joined twice.
            if (*thread && (onlyEnded ? pthread_tryjoin_np : pthread_join)(**thread, nullptr) == 0)
                thread->reset();
        }
        return !record->runThread && !record->updateThread;
    });
}

// Not only the current record: that of a lost client is the one that asks for the next.
void NxChatCompo::SuspendSocketThd() {
    // Set before the gates close, to stop a worker that has already passed its gate.
    setFlag(kSuspended);
    for (const Record& record : AllRecords()) {
        if (record->hasFlag(EventThread::kActive))
            record->runGate.Reset();
    }
}

void NxChatCompo::ResumeSocketThd() {
    clearFlag(kSuspended);
    for (const Record& record : AllRecords())
        record->runGate.Set();
}

// --- The reconnect watchdog

void NxChatCompo::RunSocketThd(Client* client) {
    const Record record = FindRecord(client);
    if (!record)
        return;
    while (record->hasFlag(EventThread::kActive)) {
        record->runGate.Wait(Event::kForever);
        // A wake starts the back-off afresh, so that a whole one lies between a loss and the next attempt.
        if (sleepOn(record->backoffWake, m_backoffSec * kMsPerSecond) || hasFlag(kSuspended))
            continue;
        const bool wanted = record->hasFlag(EventThread::kActive);
        // The client was replaced or given up. Clearing the request lets only one worker post it,
        // and the connect itself runs on the engine thread.
        if (m_currentClient != client) {
            if (wanted && clearFlag(kReconnectRequested)) {
                engine::log::debug("chat", "[NxChatCompo] Trying to connect");
                NxChatManager::SendMessageToUIThread(NXCHAT_UI_MSG::Connect);
            }
            break;
        }
        // Only noted here: the connect is posted by a later round, once this client is no longer
        // current.
        if (wanted && !client->isOpen() && !record->hasFlag(EventThread::kConnecting))
            setFlag(kReconnectRequested);
    }
    WorkerEnded(*record);
    record->runEnded.Set();
}

// --- The pong watchdog

void NxChatCompo::StampPingTime() {
    m_lastPingTime = currentSecond();
}

void NxChatCompo::OnPing() {
    if (const Record record = CurrentRecord()) {
        // Stamped before the gate opens, or the watchdog would measure from an older ping and
        // could time out at once.
        StampPingTime();
        record->setFlag(EventThread::kPingOutstanding);
        record->pingGate.Set();
    }
}

void NxChatCompo::OnPong() {
    // The gate of a dead record stays open, or its watchdog would never end.
    if (const Record record = CurrentRecord(); record && !record->hasFlag(EventThread::kDead)) {
        record->pingGate.Reset();
        record->clearFlag(EventThread::kPingOutstanding);
    }
}

void NxChatCompo::UpdateSocketThd(Client* client) {
    const Record record = FindRecord(client);
    if (!record)
        return;
    while (!record->hasFlag(EventThread::kDead)) {
        record->pingGate.Wait(Event::kForever);
        sleepOn(record->pollWake, kPollIntervalMs);
        // The stamp is shared by all clients, so it says nothing about one that is no longer
        // current.
        if (currentSecond() - m_lastPingTime > kPongTimeoutSec && m_currentClient == client)
            TriggerTimeout(client);
    }
    WorkerEnded(*record);
    record->updateEnded.Set();
}

void NxChatCompo::TriggerTimeout(Client* client) {
    const Record record = FindRecord(client);
    if (!record)
        return;
    // The first expiry takes the ping's flag and closes an open client; one that finds it taken
    // lifts `kClosing` instead.
    if (!record->clearFlag(EventThread::kPingOutstanding))
        record->clearFlag(EventThread::kClosing);
    else if (client->isOpen())
        Close(client);
    record->pingGate.Reset();
}
