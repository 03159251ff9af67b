/*
 * A small chat client for tests that records every event and callback as a line of text in the
 * order of arrival. It is subscriber, delegate and framing for its own socket, so the version
 * learned in the handshake decides how later messages are framed. Callers wait with hears, which
 * ticks the scheduler until a matching line is there.
 */
#pragma once

#include "chat/JsonStream.h"
#include "engine/net/SocketClient.h"
#include "tests/chat/TestServer.h"

#include <algorithm>

/// A bare client that writes down all it hears, as "event data" or the name of a callback.
class Peer : engine::net::SocketDelegate, engine::net::EventFraming, public engine::net::SocketSubscriber {
public:
    using Client = engine::net::SocketClient;

    explicit Peer(const std::string& origin, int openTimeoutMs = 60'000)
        : client(Client::connect(origin + "/socket.io/?transport=websocket", *this, *this, openTimeoutMs)) {
        // The cast turns a pointer to a Peer method into the type for subscribers, which is valid
        // because the object registered with it is a Peer.
        for (const char* event : {"open", "close", "error", "ping", "pong", "join", "members", "left", "chat"})
            client->on(event, this, static_cast<Handler>(&Peer::onEvent));
    }

    long count(const std::string& text) const {
        return std::ranges::count_if(heard, [&](const auto& line) { return line.find(text) != line.npos; });
    }
    // Searches everything recorded so far, so an older line can satisfy it at once. Pass `times`
    // to wait for a repetition, or clear `heard` before.
    [[nodiscard]] bool hears(const std::string& text, long times = 1) const {
        return until([&] { return count(text) >= times; });
    }
    /// Waits for the connection, then for the room.
    [[nodiscard]] bool join(const std::string& name, int identifier = 7) {
        // Lines hold the event, a space and the data. The trailing space and the small letter keep
        // "open " from matching the callback's "Opened".
        if (!hears("open "))
            return false;
        client->emit("join", R"({"appName":"app","domain":"here","identifier":")" + std::to_string(identifier) +
                                 R"(","name":")" + name + "\"}");
        return hears("members ");
    }
    // The text goes into the JSON as it is, so quotes and backslashes must already be escaped.
    void say(const std::string& text, const std::string& type = "user") const {
        client->emit("chat", R"({"msg":")" + text + R"(","metadata":{"msgType":")" + type + R"(","msgId":"1"}})");
    }

    std::vector<std::string> heard;
    int version = -1;
    // Has to stay the last member: its initialiser passes *this to connect, and by then `heard`
    // and `version` must exist.
    std::shared_ptr<Client> client;

private:
    void onEvent(Client*, const std::string& event, const std::string& data) { heard.push_back(event + " " + data); }
    void onClosed(Client*) override { heard.push_back("Closed"); }
    void onFailed(Client*, const std::string&) override { heard.push_back("Failed"); }
    void onOpened(Client*) override { heard.push_back("Opened"); }
    void onHandshake(int spoken) override { version = spoken; }
    std::string frame(const std::string& event, const std::string& body) override {
        // Any version but 0 uses the newer form, including the -1 that stands before the
        // handshake.
        return version == 0 ? JsonStream::BuildJsonV09(event, body) : JsonStream::BuildJsonV10(event, body);
    }
};
