/*
 * Runs a Node server as a child process that inherits a loopback socket which is already
 * listening. The constructor binds the socket, learns its port and spawns the child with that
 * socket and, as standard input, the read end of a pipe. The parent keeps the write end until the
 * destructor closes it, kills the child and reaps it.
 */
#include "host/desktop/ChatServer.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kListenerInChild = 3;

/// -1 on failure.
int listenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_port = htons(port);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // For port 0 the system picks a number in bind, so the address is read back. A failed `socket`
    // gives -1, which bind refuses, and so ends here too.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        close(listener);
        return -1;
    }
    port = ntohs(address.sin_port);
    return listener;
}
} // namespace

ChatServer::ChatServer(const std::filesystem::path& folder, int port) : m_port(port) {
    const int listener = listenOnLoopback(m_port);
    std::error_code ignored;
    const bool installed = std::filesystem::exists(folder / "node_modules/socket.io", ignored);
    if (listener < 0 || !installed || !spawn(folder / "server.js", listener))
        engine::log::info("chat", "The chat server cannot start; it needs Node and its packages");
    // The child has its own copy. If this one stayed open, connections would queue without an
    // answer once the server is gone, instead of being refused.
    if (listener >= 0)
        close(listener);
}

bool ChatServer::spawn(const std::filesystem::path& script, int listener) {
    int lifeline[2];
    if (pipe2(lifeline, O_CLOEXEC) != 0)
        return false;
    m_lifeline = lifeline[1];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard input goes first, because the pipe's read end may itself be descriptor 3, which the
    // next step overwrites.
    posix_spawn_file_actions_adddup2(&files, lifeline[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, listener, kListenerInChild);
    posix_spawn_file_actions_addclosefrom_np(&files, kListenerInChild + 1);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string descriptor = std::to_string(kListenerInChild);
    const char* arguments[] = {"node", script.c_str(), "--fd", descriptor.c_str(), nullptr};
    if (posix_spawnp(&m_process, arguments[0], &files, nullptr, const_cast<char**>(arguments), environ) != 0)
        m_process = 0;
    posix_spawn_file_actions_destroy(&files);
    close(lifeline[0]);
    return m_process != 0;
}

ChatServer::~ChatServer() {
    if (m_lifeline >= 0)
        close(m_lifeline);
    if (m_process != 0) {
        // It keeps nothing that would need saving, and one that is still starting would keep the player waiting.
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
}
