#pragma once

#include "engine/layout/Bindings.h"
#include "framework/DialogDelegate.h"

/// A popup that reports its "onClick" and "onClose" buttons. It never removes itself; its delegate does.
class Dialog : public engine::Node, public engine::LayoutBindable {
public:
    void setDelegate(DialogDelegate* delegate) { m_delegate = delegate; }
    /// The same as the close button.
    void close() { onDialogClose(this); }

    void onDialogClicked(engine::Node* sender);
    void onDialogClose(engine::Node* sender);

    void bindLayout(engine::Bindings& b) override;
    void onExitStage() override;

private:
    DialogDelegate* m_delegate = nullptr;
};
