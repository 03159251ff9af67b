#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

/// The bundled chat server, as a child process on a loopback port. It ends with this object, and also when the
/// game is killed.
class ChatServer {
public:
    /// Returns at once: connections wait in the socket's queue until the server is up. Without Node or the packages
    /// in `folder` they are refused, and the game plays without chat. Port 0 takes a free one.
    explicit ChatServer(const std::filesystem::path& folder, int port = 0);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    int port() const { return m_port; }
    /// "127.0.0.1:port"
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    bool spawn(const std::filesystem::path& script, int listener);

    int m_port;
    pid_t m_process = 0;
    int m_lifeline = -1; ///< The server's standard input; it ends when this closes.
};
