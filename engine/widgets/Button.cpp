/*
 * Keeps up to three faces, a caption and an icon as child nodes and lays them out around the
 * button's centre. Faces are arranged whenever the state, the size or a part that may determine
 * the size changes; caption and icon are placed anew on each visible `visit`, since their own
 * sizes may have changed meanwhile. A press sets `m_dip`, a timer lets it fall after the release,
 * and `visit` turns it into a transform for drawing alone.
 */
#include "engine/widgets/Button.h"

#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFaceZ = -2, kContentZ = -1;
constexpr float kDipShrink = 0.07f, kDipDrop = 3, kRiseSeconds = 0.1f;
constexpr float kIconGap = 8, kWidestMargin = 18, kMarginShare = 0.08f;
constexpr const char* kDipTimer = "dip";

void swapShaders(Node& node, Shader* from, Shader* to) {
    if (node.shader() == from)
        node.setShader(to);
    for (Node* child : node.children())
        swapShaders(*child, from, to);
}

} // namespace

Button::Button(Node* face, std::string selectorName, Selector selector) {
    setFace(face);
    setSelector(std::move(selectorName), std::move(selector));
}

Button::~Button() = default;

void Button::setFace(Node* face, State state) {
    replacePart(m_faces[size_t(state)], face, kFaceZ);
    m_faces[size_t(state)] = face;
    // A button that is still white leaves the face its own colour; opacity does not count as a
    // tint.
    if (face && color() != Color{255, 255, 255, opacity()})
        face->setColor(color());
    arrangeFaces();
}

void Button::setFrame(Frame* frame) {
    if (!frame)
        return;
    if (auto* panel = dynamic_cast<NineSlice*>(face()))
        panel->setFrame(frame);
    else
        setFace(Sprite::fromFrame(frame));
}

void Button::setFrameNamed(const std::string& frameName) {
    setFrame(FrameCache::shared().frame(frameName));
}

void Button::setCaption(TextNode* caption) {
    replacePart(m_caption, caption, kContentZ);
    m_caption = caption;
    // Decided once, here: `arrangeContent` later sets a maximum width itself, which could not be
    // told from the caption's own.
    m_fitsCaption = caption && caption->maxWidth() <= 0;
    arrangeFaces();
}

void Button::setText(const std::string& text) {
    if (!m_caption)
        setCaption(make<Label>());
    m_caption->setText(text);
    arrangeFaces();
}

void Button::setIcon(Node* icon) {
    replacePart(m_icon, icon, kContentZ);
    m_icon = icon;
}

// Until `setSize` is called, the normal face decides, then the caption. `setSize` ends that for
// good, and later faces adapt to the button instead.
Size Button::size() const {
    if (!m_sized && face())
        return face()->bounds().size();
    return !m_sized && m_caption ? m_caption->bounds().size() : Node::size();
}

void Button::setSize(Size size) {
    m_sized = true;
    Node::setSize(size);
    arrangeFaces();
}

void Button::setColor(Color color) {
    Node::setColor(color);
    for (Node* face : m_faces)
        if (face)
            face->setColor(color);
}

// Callers overwrite their reference only afterwards, so the old part stays alive while it is
// detached, even if it is also the new one.
void Button::replacePart(Node* old, Node* part, int z) {
    if (old)
        old->detach();
    if (!part)
        return;
    part->setAnchor({0.5f, 0.5f});
    part->setPlacedByCorner(false);
    add(part, z);
}

void Button::arrangeFaces() {
    setAnchor(anchor()); // the transform depends on the size
    const State state = !isEnabled() ? State::Disabled : isPressed() ? State::Pressed : State::Normal;
    const Node* shown = face(state) ? face(state) : face();
    for (Node* face : m_faces) {
        if (!face)
            continue;
        const Size whole = size(), own = face->size();
        // An unsized button takes its size from its normal face, so that face is left alone.
        // Nine-slices are resized; other faces are scaled, so a 100 by 50 picture on a 200 by 50
        // button gets 2 and 1.
        if (dynamic_cast<NineSlice*>(face) && (m_sized || face != this->face()))
            face->setSize(whole);
        else if (m_sized && own.width > 0 && own.height > 0)
            face->setScale(whole.width / own.width, whole.height / own.height);
        face->setPosition(whole.center());
        face->setVisible(face == shown);
    }
}

void Button::arrangeContent() {
    const Size whole = size();
    const bool paired = m_caption && m_icon && !m_iconOffset && !m_caption->text().empty();
    // Icon and caption are centred as a pair. With an icon 24 wide and a caption of 60, the
    // caption moves right by 16 and the icon left by 34, which leaves the gap of 8 between them.
    const float iconRoom = paired ? m_icon->bounds().width + kIconGap : 0;
    if (m_caption) {
        const Vec2 offset = m_captionOffset + Vec2{iconRoom / 2, 0};
        const float margin = std::min(kWidestMargin, whole.width * kMarginShare);
        // The offset is taken off both sides because the caption grows from its centre: 200 wide
        // with a margin of 16 and an offset of 16 leaves 136. This comes before the icon is
        // placed, which depends on the caption's final width.
        if (m_fitsCaption && (m_sized || face()) && m_caption->scaleX() > 0)
            m_caption->setMaxWidth((whole.width - 2 * (margin + std::abs(offset.x))) / m_caption->scaleX());
        m_caption->setPosition(whole.center() + offset);
    }
    if (m_icon) {
        const float shift = paired ? (m_caption->bounds().width + kIconGap) / 2 : 0;
        m_icon->setPosition(whole.center() + m_iconOffset.value_or(m_captionOffset - Vec2{shift, 0}));
    }
}

void Button::onStateChanged() {
    arrangeFaces();
    // It goes down at once, so that the shortest tap shows, and rises gently.
    m_dip = isPressed() ? 1 : isOnStage() ? m_dip : 0;
    if (m_dip > 0)
        timers().everyFrame(kDipTimer, [this](float dt) { animateDip(dt); });
}

void Button::animateDip(float dt) {
    if (!isPressed())
        m_dip = std::max(0.0f, m_dip - dt / kRiseSeconds);
    if (m_dip == 0)
        timers().cancel(kDipTimer);
}

void Button::visit(Renderer& renderer) {
    if (!isVisible())
        return;
    arrangeContent();
    if (!isPressed() && m_dip > 0 && !timers().has(kDipTimer))
        m_dip = 0; // its timers were stopped half-way up

    // The dip is only drawn: the touch area stays whole, and actions are free to scale and move the button.
    const float scale = 1 - kDipShrink * m_dip;
    // Keeps the centre in place while shrinking, then lowers it. Fully dipped around (100, 50),
    // the scale is 0.93 and the shift (7, 0.5).
    const Vec2 shift = bounds().center() * (1 - scale) - Vec2{0, kDipDrop * m_dip};
    const TransformScope dip(renderer, {scale, 0, 0, scale, shift.x, shift.y});

    Shader* grey = !isEnabled() && m_greys && !face(State::Disabled) ? Shader::named(Shader::kGrey) : nullptr;
    if (grey)
        swapShaders(*this, Shader::standard(), grey);
    // The grey shader is on the nodes just for this call; nodes with a shader other than the
    // standard one are not greyed.
    Node::visit(renderer);
    if (grey)
        swapShaders(*this, grey, Shader::standard());
}

} // namespace engine
