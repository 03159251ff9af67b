#pragma once

#include "chat/ChatDelegates.h"

// What the front end asks of the roots of the chat's layouts. Each is implemented by a node.

/// The root of "ui/ui_floating_chat.lyti".
class ChatBarView : public NxChatManagerDelegate {
public:
    virtual void SetBarType(ChatBarType type) = 0;
    virtual void SetDispDuration(double seconds) = 0;
    virtual void AddChatBar(engine::Node* parent) = 0;
    virtual void RemoveChatBar() = 0;
    virtual void ShowChatBar(bool show) = 0;
};

/// The root of "ui/ui_dialog_chat.lyti".
class ChatWindowView : public NxChatManagerDelegate {
public:
    virtual void SetDialogType(ChatDialogType type) = 0;
    virtual void SetAnchorPositionFromTop(float top) = 0;
    virtual void SetAnchorPositionFromBottom(float bottom) = 0;
    virtual void SetDelegate(ChatDialogDelegate* owner) = 0;
    virtual void ShowDialog(bool show) = 0;
    virtual void onBackBtnClicked() = 0;
    virtual void cancelMenuTouches(engine::Node* node) = 0;
};

/// The root of "ui/ui_dialog_nickname.lyti".
class NickNameView : public HostHandler {
public:
    virtual void SetDelegates(DialogNickNameDelegate* opener, DialogNickNameDelegate* manager) = 0;
    virtual void SetTexts(const std::string& title, const std::string& message, const std::string& button) = 0;
    virtual void OnClose() = 0;
};

namespace NxChatManager {
/// Registers the chat's node classes in the shared loader registry.
void RegisterLayoutLoaders();
} // namespace NxChatManager
