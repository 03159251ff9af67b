#pragma once

namespace engine {
class Node;
}

/// Hears a popup's buttons.
class DialogDelegate {
public:
    virtual ~DialogDelegate() = default;
    /// `tag` is that of the tapped "onClick" button.
    virtual void onDialogClicked(engine::Node* dialog, int tag) = 0;
    virtual void onDialogClose(engine::Node* dialog) = 0;
};
