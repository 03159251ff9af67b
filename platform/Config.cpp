/*
 * Holds the chat server's address for the program, starting from the built-in default until
 * setChatHost replaces it.
 */
#include "platform/Config.h"

namespace {
std::string& currentChatHost() {
    static auto* host = new std::string(config::kDefaultChatHost);
    return *host;
}
} // namespace

const std::string& config::chatHost() {
    return currentChatHost();
}

void config::setChatHost(std::string host) {
    currentChatHost() = std::move(host);
}
