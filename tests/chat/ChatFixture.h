#pragma once

#include "chat/ChatDelegates.h"
#include "chat/NxChatManager.h"
#include "tests/chat/TestServer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

/// The chat with a few monsters and texts of its own, at noon on a manual clock. It needs neither GL nor the Java
/// host, so that it runs under ThreadSanitizer.
class ChatFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    /// Writes down what a window or a bar is told.
    struct Listener : NxChatManagerDelegate {
        void OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) override;
        void CheckAvailable() override {}
        void ClearChatBar() override { told.push_back("clear"); }

        Texts told;
    };

    ChatFixture();
    ~ChatFixture() override;

    /// Makes the manager, for a user named "Me", without connecting.
    void start(const std::string& host);
    /// Also connects, and waits for the welcome.
    void enter(const std::string& host);

    static Texts lines();
    [[nodiscard]] static bool shows(const std::string& line, long times = 1);
    /// Lets game time pass, then works off the manager's queue.
    static void pass(float seconds);
    static void setHour(int hour);

    Listener window, bar;
    TempDir m_resources;
};
