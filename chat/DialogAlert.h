#pragma once

#include "chat/ChatPanel.h"
#include "platform/HandlerSlot.h"

class DialogAlertDelegate : public HostHandler {
public:
    virtual void onDialogClicked(engine::Node* alert, int tag) = 0;
    virtual void onDialogClose(engine::Node* alert) = 0;
};

/// A small notice with a title, a message and one button. The root of "ui/ui_dialog_alert.lyti".
class DialogAlert : public ChatPanel {
public:
    static constexpr int kTitleTag = 14001, kMessageTag = 14002, kButtonLabelTag = 14003;

    void SetDelegate(DialogAlertDelegate* delegate) { m_delegate = delegate; }
    /// Shown when it enters the stage.
    void SetTexts(const std::string& title, const std::string& message, const std::string& button);

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;

private:
    void onDialogClicked();
    void OnClose();

    HandlerSlot<DialogAlertDelegate> m_delegate;
    std::string m_title, m_message, m_button;
};
