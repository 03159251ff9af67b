#pragma once

#include "chat/Event.h"
#include "chat/NxBaseObject.h"
#include "engine/net/SocketClient.h"

#include <optional>
#include <pthread.h>

class NxChatCompo;

/// The record of one client: its state, and what its two watchdogs sleep on.
struct EventThread : NxBaseObject {
    enum Flag : uint32_t {
        kActive = 0x1, ///< Its connection is wanted.
        kConnecting = 0x2,
        kPingOutstanding = 0x400,
        kClosing = 0x800,
        kWorkerEnded = 0x2000, ///< The first of the two has.
        kDead = 0x8000,        ///< Its client will never be open again.
    };

    EventThread(NxChatCompo& owner, std::shared_ptr<engine::net::SocketClient> client)
        : owner(owner), client(std::move(client)) {}

    Event runGate;     ///< Open while the reconnect watchdog may run.
    Event backoffWake; ///< Ends its sleep.
    Event runEnded;
    Event pingGate; ///< Open while a ping waits for its pong.
    Event pollWake; ///< Ends the pong watchdog's sleep.
    Event updateEnded;

    NxChatCompo& owner;
    const std::shared_ptr<engine::net::SocketClient> client;
    /// Engine thread only.
    std::optional<pthread_t> runThread, updateThread;
};
