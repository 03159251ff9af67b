#pragma once

#include <memory>
#include <string>
#include <vector>

/// One line of the chat.
struct ChatItem {
    enum ChatItemType { kUser = 1, kNotice = 2, kSystem = 3, kWelcome = 4, kChannel = 5 };

    ChatItem(ChatItemType type, const std::string& text) : text(text), type(type) {}

    std::string name;       ///< The sender's; user lines only.
    std::string identifier; ///< The sender's, as decimal text; user lines only.
    std::string text;
    ChatItemType type;
    int grade = 0;
    int avatar = 0;
};

/// The shown lines, oldest first.
using ChatList = std::vector<std::unique_ptr<ChatItem>>;

enum class NXCHAT_UI_MSG { Connect = 0, AddItem = 1, RefreshState = 2, InvalidChannel = 3 };

/// Work queued for the engine thread.
struct UIMessage {
    NXCHAT_UI_MSG kind;
    int value = 0;
    std::unique_ptr<ChatItem> item{}; ///< Only for `AddItem`.
};

struct ChatSettings {
    static constexpr int kShowUserLines = 1;

    int maxChannel = 9999;
    int maxUser = 100; ///< A channel with more members is left.
    int flags = kShowUserLines;
    int reserved = 0;
    double fadeTime = 0; ///< Seconds that a line stays on the floating bar.
    std::string appName = "nxgame";
    std::string domain = "korea";
};

enum class ChatDialogType { FromBar = 1, Resizing = 2 };
enum class ChatBarType { FittedBackground = 1, StatusBar = 2 };
