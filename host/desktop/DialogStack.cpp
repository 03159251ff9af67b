/*
 * Keeps the open dialogs as children of one overlay node, found again by dialog id, so that the
 * order of the children is the stack itself. An answer first takes its box down and then reports
 * the button. Opening gives the new box the keyboard, and closing gives it to the box then on top,
 * if one is left.
 */
#include "host/desktop/DialogStack.h"

#include "engine/scene/Director.h"

using namespace engine;

DialogStack::DialogStack(Answer answer) : m_answer(std::move(answer)), m_root(make<Node>()) {
    Director::shared().setOverlay(m_root);
}

void DialogStack::open(const HostDialog& dialog) {
    auto* box = create<DialogBox>(dialog, [this, id = dialog.id](int button, const std::string& text) {
        close(id);
        m_answer(id, button, text);
    });
    m_root->add(box, 0, dialog.id);
    box->takeKeyboard();
}

void DialogStack::close(int id) {
    m_root->remove(m_root->child(id));
    if (top())
        top()->takeKeyboard();
}

DialogBox* DialogStack::top() const {
    return m_root->children().empty() ? nullptr : static_cast<DialogBox*>(m_root->children().back().get());
}

bool DialogStack::pressKey(EditKey key) {
    DialogBox* box = top();
    if (!box || (key != EditKey::Return && key != EditKey::Cancel))
        return false;
    // With a single button both keys give index 0.
    box->answer(key == EditKey::Return ? 0 : box->dialog().buttons.size() - 1);
    return true;
}
