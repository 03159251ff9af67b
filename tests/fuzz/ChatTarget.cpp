/*
 * This target feeds arbitrary lines to the chat code as if they had come from a server. It
 * connects the manager to a local port that stays silent, decodes each line under both protocol
 * versions and passes the packets straight to the manager's handlers. Afterwards it checks the
 * collected chat lines and takes the views and the manager down again.
 */
#include "chat/CurrentManager.h"
#include "chat/NxChatManager.h"
#include "engine/net/Packet.h"
#include "engine/scene/Node.h"
#include "framework/strutil.h"
#include "platform/Config.h"
#include "tests/fuzz/Stage.h"
#include "tests/fuzz/Targets.h"

#include <netinet/in.h>
#include <utf8.h>

using engine::net::Packet;
using engine::net::Protocol;

namespace fuzz {
namespace {

/// A port that takes connections and never answers: the manager has a client, and hears only what we tell it.
std::string silentServer() {
    // The socket is deliberately left open: the system completes connections from its queue
    // without an accept, for as long as the process runs.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so bind picks a free one; getsockname then writes it back into
    // the same address.
    require(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, generic, &size) == 0,
            "a loopback port is free");
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

void deliver(const Packet& packet) {
    constexpr std::pair<Packet::Kind, const char*> kNews[] = {{Packet::Kind::Connect, "open"},
                                                              {Packet::Kind::Disconnect, "close"},
                                                              {Packet::Kind::Pong, "pong"},
                                                              {Packet::Kind::Error, "error"}};
    NxChatManagerImpl* manager = NxChatManager::CurrentManager();
    for (const auto& [kind, event] : kNews)
        if (packet.kind == kind)
            manager->onConnEvent(nullptr, event, packet.data);
    if (packet.kind == Packet::Kind::Event) {
        // Both handlers get every event, so each has to cope with names meant for the other.
        manager->onChatEvent(nullptr, packet.name, packet.data);
        manager->onRoomEvent(nullptr, packet.name, packet.data);
    }
}

} // namespace

void chatPackets(const std::string& input) {
    // Static, because the target runs many times in one process and needs just one port.
    static const std::string host = silentServer();
    config::setChatHost(host);
    stage::loadPlayer();
    NxChatManager::Initialize(9999, 3, "app", "here", 1);
    NxChatManager::UpdateUserName("Me");
    NxChatManager::ChatOn(true);
    // Of eight equal cases, 0 opens the bar and the dialog, 1 the bar alone, and 2 to 7 neither.
    const unsigned views = stage::choose(8);
    if (views < 2)
        NxChatManager::AddChatBar(stage::show(), 0, 800, 0, ChatBarType::StatusBar);
    if (views < 1)
        NxChatManager::ShowChatDialog(nullptr, nullptr, {640, 960}, 0, 0, ChatDialogType::FromBar);

    for (const std::string& message : strutil::split(input, "\n")) {
        // The result is dropped; the parser only has to get through any text.
        engine::net::LegacyHandshake::parse(message);
        deliver(Packet::decode(Protocol::V09, message));
        deliver(Packet::decode(Protocol::V1, message));
        stage::wait(0.1f);
    }
    // This is a reference to the manager's list, so it must be read before Finalize.
    const ChatList& lines = NxChatManager::GetChatList();
    require(lines.size() <= NxChatManagerImpl::kMaxChatItems, "the list of lines is bounded");
    for (const auto& line : lines)
        require(utf8::is_valid(line->text) && utf8::is_valid(line->name), "what is shown is valid UTF-8");
    if (views < 1) {
        stage::render();
        stage::fiddle(4);
    }
    NxChatManager::SendInstantMessage("/ban Ann");
    // The bar goes first and a fresh stage is shown before the manager ends.
    NxChatManager::RemoveChatBar();
    stage::show();
    NxChatManager::Finalize();
}

} // namespace fuzz
