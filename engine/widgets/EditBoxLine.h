#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"

namespace engine {

/// The text of an edit box with its caret, scrolled so that the caret is in view and cut off at its own edges.
class EditBox::Line : public Node {
public:
    Line();

    Label& label() { return *m_label; }
    /// The characters from `composedFrom` up to the caret are underlined.
    void show(const std::u32string& text, size_t composedFrom, size_t caret, bool editing);
    /// The place between two characters that is nearest to x.
    size_t placeAt(float x) const;

    void update(float dt) override;
    void visit(Renderer& renderer) override;
    void draw(Renderer& renderer) override;

private:
    float widthUpTo(size_t place) const;

    Ref<Label> m_label;
    std::u32string m_text;
    float m_composedX = 0, m_caretX = 0, m_scroll = 0, m_blinkTime = 0;
    bool m_editing = false;
};

} // namespace engine
