#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/widgets/EditBox.h"
#include "host/desktop/HostDialog.h"

/// One host dialog in the game's look, over a shade that keeps every touch from what lies beneath.
class DialogBox : public engine::ColorLayer, private engine::EditBoxDelegate {
public:
    using Answer = std::function<void(int button, const std::string& text)>;

    DialogBox(HostDialog dialog, Answer answer);

    const HostDialog& dialog() const { return m_dialog; }
    engine::Node& button(size_t index) const { return *m_buttons[index]; }
    void answer(int button) const;
    /// Gives the keyboard to its text field, or takes it from whatever has it.
    void takeKeyboard();

    bool touchBegan(engine::Touch&) override { return true; }
    void touchEnded(engine::Touch& touch) override;

private:
    void returnPressed(engine::EditBox*) override { answer(0); }

    /// Each adds its part above `y` in the panel, and returns the height that it reached.
    float addButtons(float y);
    float addField(float y);
    float addMessage(float y);
    void addTitle(float y);

    HostDialog m_dialog;
    Answer m_answer;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::EditBox> m_field;
    std::vector<engine::Ref<engine::Node>> m_buttons;
};
