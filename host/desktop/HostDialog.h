#pragma once

#include <optional>
#include <string>
#include <vector>

/// A modal box that the host application shows over the game.
struct HostDialog {
    int id = 0;
    std::string title;
    std::string message;
    /// Never empty. The first accepts, the last declines.
    std::vector<std::string> buttons;
    /// The initial text of its text field, if it has one.
    std::optional<std::string> input;
};

/// Whatever shows the dialogs. It takes one down itself when a button is pressed, and reports the button to
/// JavaHost::answerDialog.
class HostDialogPresenter {
public:
    virtual ~HostDialogPresenter() = default;
    /// Shows the dialog on top of those that are open.
    virtual void open(const HostDialog& dialog) = 0;
    /// Takes an unanswered dialog down, wherever it is in the stack.
    virtual void close(int id) = 0;
};
