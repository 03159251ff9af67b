#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

/// Runs the scheduler, in which no game time passes, until the condition holds. False after a minute.
[[nodiscard]] bool until(const std::function<bool()>& condition);

/// The folder of the bundled chat server.
std::filesystem::path bundledServerFolder();

/// One of the servers of servers/serve.js, listening on loopback once constructed.
class TestServer {
public:
    /// Port 0 takes a free one. `tlsFiles` are a certificate and its key.
    explicit TestServer(const std::string& kind, int port = 0, const std::vector<std::string>& tlsFiles = {});
    ~TestServer() { kill(); }

    int port() const { return m_port; }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }
    void kill();
    /// A frozen server keeps its connections and says nothing.
    void setFrozen(bool frozen) const;

    // For the puppet.
    void send(const std::string& packet, const std::string& how = "text") const;
    /// Waits for the next packet that it received.
    std::string nextLine();

private:
    pid_t m_process = 0;
    int m_pipe = -1, m_port = 0;
    std::string m_output;
};
