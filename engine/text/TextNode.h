#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// What all labels have in common. Anchored at its centre, with its lines centred at first.
class TextNode : public Node {
public:
    const std::string& text() const { return m_text; }
    void setText(const std::string& text) { change(m_text, text); }
    Align align() const { return m_align; }
    void setAlign(Align align) { change(m_align, align); }
    /// Wider text is made smaller until it fits. 0 for no limit.
    float maxWidth() const { return m_maxWidth; }
    void setMaxWidth(float width) { change(m_maxWidth, width); }

protected:
    explicit TextNode(std::string text);

    /// Called when the text must be laid out again.
    virtual void invalidate() = 0;

    template <class T>
    void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        invalidate();
        setAnchor(anchor()); // the transform depends on the size
    }

private:
    std::string m_text;
    Align m_align = Align::Center;
    float m_maxWidth = 0;
};

} // namespace engine
