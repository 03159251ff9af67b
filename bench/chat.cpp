// How long a lost or refused chat connection holds a frame, and whether reconnecting piles up threads.

#include "bench/support/Launch.h"
#include "bench/support/Measure.h"
#include "chat/NxChatManager.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "host/desktop/ChatServer.h"
#include "platform/Config.h"

#include <algorithm>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {
constexpr int kReconnects = 200;
/// Of so many connections, one reaches a server that is then killed; the others are refused.
constexpr int kRefusedPerLost = 20;

double g_longestFrameMs = 0;

template <class Work>
void frame(Work work) {
    g_longestFrameMs = std::max(g_longestFrameMs, bench::milliseconds([&] {
                                    work();
                                    engine::Scheduler::shared().tick(0);
                                }));
    std::this_thread::sleep_for(1ms);
}

template <class Condition>
void framesUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fputs("The chat did not get on; is the chat server installed?\n", stderr);
            std::exit(1);
        }
        frame([] {});
    }
}

/// Asks for the connection as an announcement does, which spares waiting out the back-off.
void reconnect() {
    frame(NxChatManager::VerifyingConnection);
}

long threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}
} // namespace

int main() {
    const auto folder = bench::buildFolder();
    engine::files::setRoot(folder / "resources");

    std::optional<ChatServer> server(std::in_place, folder / "chat-server");
    const int port = server->port();
    config::setChatHost(server->host());
    NxChatManager::Initialize(9999, 100, "bench", "bench", 5);

    std::vector<long> threads;
    for (int i = 0; i <= kReconnects; ++i) {
        if (!server && i % kRefusedPerLost == 0)
            server.emplace(folder / "chat-server", port);
        reconnect();
        if (server) {
            framesUntil(NxChatManager::IsEnable);
            threads.push_back(threadCount());
            server.reset();
        }
        framesUntil([] { return !NxChatManager::IsOpen(); });
    }
    frame(NxChatManager::Finalize);

    bench::report("chat_stall_ms", g_longestFrameMs);
    bench::report("chat_threads_first", threads.front());
    bench::report("chat_threads_most", *std::ranges::max_element(threads));
    bench::report("chat_threads_last", threads.back());
}
