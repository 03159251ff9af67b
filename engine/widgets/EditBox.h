#pragma once

#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;
class NineSlice;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingBegan(EditBox*) {}
    /// `confirmed` is true when the return key ended it; `returnPressed` then follows.
    virtual void editingEnded(EditBox*, bool /*confirmed*/) {}
    /// For what the player types, not for `setText`.
    virtual void textChanged(EditBox*, const std::string& /*text*/) {}
    virtual void returnPressed(EditBox*) {}
};

/// A one-line text field, anchored at its centre. A tap on it starts the editing; Return, Esc or a tap elsewhere
/// ends it.
class EditBox : public Node, public TouchHandler, public TextReceiver {
public:
    explicit EditBox(Size size, NineSlice* background = nullptr);
    ~EditBox() override;

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    std::string text() const;
    void setText(const std::string& text);
    const std::string& placeholder() const;
    void setPlaceholder(const std::string& text);
    /// In characters; 0 for no limit.
    void setMaxLength(size_t characters) { m_maxLength = characters; }
    /// For the text and the placeholder.
    void setFont(const std::string& name, float points);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setKeyboard(Keyboard keyboard) { m_keyboard = keyboard; }

    /// Takes the keyboard; nothing while it is off the stage.
    void beginEditing();
    void endEditing(bool confirmed = false);
    bool isEditing() const { return textinput::focused() == this; }

    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void pressKey(EditKey key) override;
    Rect textArea() const override { return worldBounds(); }
    Keyboard keyboard() const override { return m_keyboard; }

    bool touchBegan(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void setSize(Size size) override;
    void onEnterStage() override;
    void onExitStage() override;

private:
    class Line;

    bool isHit(Vec2 point) const;
    /// Puts what may be entered of `text` in at the caret; false when that is nothing.
    bool splice(const std::string& text);
    void edited();
    void refresh();
    void refreshTouch();

    Ref<NineSlice> m_background;
    Ref<Line> m_line;
    Ref<Label> m_placeholder;
    EditBoxDelegate* m_delegate = nullptr;
    std::u32string m_text, m_composition;
    size_t m_caret = 0, m_maxLength = 0;
    Keyboard m_keyboard;
};

} // namespace engine
