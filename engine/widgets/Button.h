#pragma once

#include "engine/text/TextNode.h"
#include "engine/widgets/MenuItem.h"

#include <array>
#include <optional>

namespace engine {

class Frame;

/// An item with a face (a picture, a nine-slice or any node), a caption and an icon, each of them optional. It dips
/// while pressed and turns grey while disabled, together with whatever is added to it.
class Button : public MenuItem {
public:
    enum class State { Normal, Pressed, Disabled };

    Button() = default;
    Button(Node* face, std::string selectorName, Selector selector);
    ~Button() override;

    Node* face(State state = State::Normal) const { return m_faces[size_t(state)]; }
    /// The normal face also serves the states that have none.
    void setFace(Node* face, State state = State::Normal);
    /// A new normal picture; a nine-slice face stays one. A missing frame changes nothing.
    void setFrame(Frame* frame);
    void setFrameNamed(const std::string& frameName);

    TextNode* caption() const { return m_caption; }
    /// Without a maximum width of its own, the caption is kept within the button.
    void setCaption(TextNode* caption);
    /// Changes the caption's text, making a plain caption if there is none.
    void setText(const std::string& text);
    Node* icon() const { return m_icon; }
    void setIcon(Node* icon);
    /// Places counted from the centre. Until it has a place of its own, the icon stands beside the caption.
    void placeCaption(Vec2 offset) { m_captionOffset = offset; }
    void placeIcon(Vec2 offset) { m_iconOffset = offset; }
    void setGreysWhenDisabled(bool greys) { m_greys = greys; }

    /// Its normal face's or else its caption's, until one is set; the faces then stretch to it.
    Size size() const override;
    void setSize(Size size) override;
    /// Tints the faces.
    void setColor(Color color) override;
    void visit(Renderer& renderer) override;

protected:
    void onStateChanged() override;

private:
    void replacePart(Node* old, Node* part, int z);
    void arrangeFaces();
    void arrangeContent();
    void animateDip(float dt);

    std::array<Ref<Node>, 3> m_faces;
    Ref<TextNode> m_caption;
    Ref<Node> m_icon;
    Vec2 m_captionOffset;
    std::optional<Vec2> m_iconOffset;
    bool m_sized = false, m_fitsCaption = false, m_greys = true;
    /// From 0 (at rest) to 1 (pressed in).
    float m_dip = 0;
};

/// A button for scrolling content: it has priority 0, lets its touches through to the view beneath, and gives up a
/// press when the finger drags.
class ControlButton : public Button {
public:
    ControlButton() { setTouchPriority(0); }

protected:
    bool yieldsToDrags() const override { return true; }
};

} // namespace engine
