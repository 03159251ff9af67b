#pragma once

#include "host/desktop/DialogBox.h"

/// The open host dialogs, drawn over every scene, the newest on top.
class DialogStack : public HostDialogPresenter {
public:
    using Answer = std::function<void(int id, int button, const std::string& text)>;

    explicit DialogStack(Answer answer);

    void open(const HostDialog& dialog) override;
    void close(int id) override;

    /// Null when none is open.
    DialogBox* top() const;
    engine::Node& root() const { return *m_root; }
    /// Enter presses the first button of the top dialog, Esc the last. False when none is open.
    bool pressKey(engine::EditKey key);

private:
    Answer m_answer;
    engine::Ref<engine::Node> m_root;
};
