/*
 * Starts a Node script as a child process and controls it over a socket pair that serves as its
 * standard input and output. The first line the child prints is its port. After that, send passes
 * it instructions and nextLine collects its output. Waiting goes through until, which keeps the
 * scheduler ticking so that clients in the test process make progress meanwhile.
 */
#include "tests/chat/TestServer.h"

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

// Polls for up to 60 seconds of real time. The condition is tested before each tick, so one that
// already holds returns without running any callbacks.
bool until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        engine::Scheduler::shared().tick(0);
        engine::pool::drain();
    }
    return true;
}

std::filesystem::path bundledServerFolder() {
    return canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "chat-server");
}

TestServer::TestServer(const std::string& kind, int port, const std::vector<std::string>& tlsFiles) {
    const std::string script = bundledServerFolder() / "../../tests/chat/servers/serve.js";
    const std::string portText = std::to_string(port);
    std::vector<const char*> arguments{"node", "--no-deprecation", script.c_str(), kind.c_str(), portText.c_str()};
    for (const std::string& file : tlsFiles)
        arguments.push_back(file.c_str());
    arguments.push_back(nullptr);

    int ends[2];
    // One end serves both directions in the child. Both ends close on exec, but the copies that
    // dup2 makes for the child stay open.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    m_pipe = ends[0];
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // Keeps the child from inheriting other descriptors of the test process, such as clients'
    // sockets.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    EXPECT_EQ(posix_spawnp(&m_process, "node", &files, nullptr, const_cast<char**>(arguments.data()), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    // The parent's copy has to go, or recv would not report the end of the stream when the child
    // exits.
    close(ends[1]);
    // If the child dies early the line is empty, atoi gives 0 and the check below fails.
    m_port = std::atoi(nextLine().c_str());
    EXPECT_NE(m_port, 0) << "The test server did not start; ./run-tests installs its packages.";
}

void TestServer::kill() {
    // The exchange makes a second call do nothing, so the process id and the pipe are used up only
    // once.
    if (const pid_t process = std::exchange(m_process, 0)) {
        ::kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        close(m_pipe);
    }
}

void TestServer::setFrozen(bool frozen) const {
    ASSERT_NE(m_process, 0);
    ::kill(m_process, frozen ? SIGSTOP : SIGCONT);
    // SIGSTOP takes effect a little later. With WUNTRACED this returns once the process has
    // stopped, so the caller can rely on its silence.
    if (frozen)
        waitpid(m_process, nullptr, WUNTRACED);
}

void TestServer::send(const std::string& packet, const std::string& how) const {
    // The first word tells the child how to send the rest. A packet must not contain a line break,
    // which would end the line early.
    const std::string line = how + " " + packet + "\n";
    EXPECT_EQ(::send(m_pipe, line.data(), line.size(), MSG_NOSIGNAL), std::ssize(line));
}

std::string TestServer::nextLine() {
    EXPECT_TRUE(until([&] {
        char buffer[4096];
        const ssize_t count = recv(m_pipe, buffer, sizeof buffer, MSG_DONTWAIT);
        // With nothing to read, recv returns -1, which becomes a length of 0 and the wait goes on.
        // A count of 0 means the child has closed its end, and that ends the wait.
        m_output.append(buffer, std::max<ssize_t>(count, 0));
        return count == 0 || m_output.find('\n') != std::string::npos;
    }));
    // Without a line break, find gives npos: substr then takes all that is left and erase empties
    // the buffer. Otherwise later lines stay for the next call.
    const std::string line = m_output.substr(0, m_output.find('\n'));
    m_output.erase(0, line.size() + 1);
    return line;
}
