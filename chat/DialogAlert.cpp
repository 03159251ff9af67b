/*
 * Keeps the three texts until the node enters the stage, then writes them into child labels found
 * by tag. The button and the close request go to the delegate, which decides what happens to the
 * alert.
 */
#include "chat/DialogAlert.h"

#include "engine/text/Label.h"
#include "platform/Nodes.h"

void DialogAlert::SetTexts(const std::string& title, const std::string& message, const std::string& button) {
    m_title = title;
    m_message = message;
    m_button = button;
}

void DialogAlert::bindLayout(engine::Bindings& b) {
    b.selector("onDialogClicked", this, &DialogAlert::onDialogClicked);
    b.selector("onClose", this, &DialogAlert::OnClose);
}

void DialogAlert::onEnterStage() {
    ChatPanel::onEnterStage();
    if (auto* label = nodes::find<engine::Label>(this, kButtonLabelTag)) {
        label->setText(m_button);
        label->setStroke({0, 0, 0, 255}, 1);
    }
    nodes::write(this, kTitleTag, m_title);
    nodes::write(this, kMessageTag, m_message);
}

void DialogAlert::onDialogClicked() {
    m_delegate.notify(&DialogAlertDelegate::onDialogClicked, this, 0);
}

void DialogAlert::OnClose() {
    // With no delegate to take the alert off the stage, it has to detach itself.
    if (DialogAlertDelegate* delegate = m_delegate.get())
        delegate->onDialogClose(this);
    else
        detach();
}
