/*
 * Passes the popup's button presses on to its delegate: a click with the sender's tag, a close
 * without one. Without a delegate, both do nothing.
 */
#include "Classes/widgets/Dialog.h"

void Dialog::onDialogClicked(engine::Node* sender) {
    if (m_delegate)
        m_delegate->onDialogClicked(this, sender->tag());
}

void Dialog::onDialogClose(engine::Node* /*sender*/) {
    if (m_delegate)
        m_delegate->onDialogClose(this);
}

void Dialog::bindLayout(engine::Bindings& b) {
    b.selector("onClick", this, &Dialog::onDialogClicked);
    b.selector("onClose", this, &Dialog::onDialogClose);
}

void Dialog::onExitStage() {
    removeAll();
    Node::onExitStage();
}
