#pragma once

#include "chat/ChatTypes.h"
#include "platform/HandlerSlot.h"

namespace engine {
class Node;
}

enum class ChatDelegateMsgType {
    ChannelChanged = 0, ///< The value is the channel.
    NewItem = 1,        ///< The value is the item's index in the chat list.
    RefreshState = 2,
};

/// How the manager tells the chat window and the floating bar what changed.
class NxChatManagerDelegate : public HostHandler {
public:
    virtual void OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) = 0;
    /// Refreshes whatever shows the state of the connection.
    virtual void CheckAvailable() = 0;
    /// Forgets the shown rows.
    virtual void ClearChatBar() = 0;
};

/// The owner of the chat window.
class ChatDialogDelegate : public HostHandler {
public:
    virtual void onDialogClicked(engine::Node* dialog, int tag) = 0;
    virtual void onDialogClose(engine::Node* dialog) = 0;
};

/// Hears how the nickname dialog ended.
class DialogNickNameDelegate : public HostHandler {
public:
    virtual void onDialogClicked(engine::Node* dialog, int tag) = 0;
    virtual void onDialogClose(engine::Node* dialog) = 0;
    virtual void UpdateNickName(const char* name) = 0;
};
