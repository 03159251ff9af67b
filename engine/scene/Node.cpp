// Placement, look and drawing.
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference, and must not keep a dangling
    // pointer.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    // Setters only mark the matrix stale; several changes in a row cost one calculation, at the
    // next `transform`.
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    m_placedByCorner = byCorner;
    m_transformStale = true;
}

void Node::setSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

const Affine& Node::transform() const {
    const Size extent = size(); // first, since working it out may make the transform stale
    if (!m_transformStale)
        return m_transform;
    m_transformStale = false;

    const float radians = m_rotation * (std::numbers::pi_v<float> / 180);
    const float sine = m_rotation == 0 ? 0 : std::sin(radians), cosine = m_rotation == 0 ? 1 : std::cos(radians);
    m_transform = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y};

    const Vec2 pivot{m_anchor.x * extent.width, m_anchor.y * extent.height};
    // Solves for the offset that puts the pivot in its place. With size 100 x 50, a centred
    // anchor, position (200, 100) and no turn or scale, the pivot is (50, 25) and the origin (150,
    // 75); placed by corner, it is (200, 100). At scale 2 the corner case gives (150, 75), since
    // the growth spreads around the centre.
    const Vec2 origin = (m_placedByCorner ? m_position + pivot : m_position) - m_transform.apply(pivot);
    m_transform.tx = origin.x;
    m_transform.ty = origin.y;
    return m_transform;
}

Affine Node::worldTransform() const {
    const Node* parent = getParent();
    // The node's own transform is applied first, then those of its ancestors outwards.
    return parent ? parent->worldTransform() * transform() : transform();
}

bool Node::checkClipped(Vec2 local) const {
    if (hasClippingArea() && !localBounds().contains(local))
        return true;
    const Node* parent = getParent();
    // The parent tests the point in its own coordinates, hence the conversion at each level.
    return parent && parent->checkClipped(transform().apply(local));
}

void Node::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible && m_visibilityListener)
        std::function{m_visibilityListener}(visible); // a copy, as the listener may replace itself
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setColor(Color color) {
    // Keeps the old alpha, so tinting does not disturb the opacity.
    m_color = {color.r, color.g, color.b, m_color.a};
}

Color Node::drawnColor() const {
    const auto scale = [](uint8_t& channel, uint8_t factor) { channel = (channel * factor + 127) / 255; };
    Color result = m_color;
    bool fades = true, tints = true;
    for (const Node* above = getParent(); above && (fades || tints); above = above->getParent()) {
        // Once an ancestor does not share, the flag stays false and nothing higher up counts
        // either. With sharing, opacity 128 under a parent of 128 gives (16384 + 127) / 255 = 64.
        fades &= above->m_sharesOpacity;
        tints &= above->m_sharesColor;
        if (fades)
            scale(result.a, above->m_color.a);
        if (tints) {
            scale(result.r, above->m_color.r);
            scale(result.g, above->m_color.g);
            scale(result.b, above->m_color.b);
        }
    }
    return result;
}

void Node::visit(Renderer& renderer) {
    if (!m_visible)
        return;
    // Must stay alive until the content is drawn, as the transform applies for the scope's
    // lifetime.
    const TransformScope scope(renderer, transform());
    drawContent(renderer);
}

void Node::drawContent(Renderer& renderer) {
    sortChildren();
    // By index, because drawing may add or remove children. The places of those that left are taken by the next.
    size_t i = 0;
    const auto visitNext = [&] {
        const size_t count = m_children.size();
        Node* const child = m_children[i];
        child->visit(renderer);
        // Take A, B, C with B at index 1. If B removes itself, C slides into index 1 and `i` must
        // stay; if B removes C, B is still at index 1 and `i` moves on.
        if (m_children.size() >= count || (i < m_children.size() && m_children[i] == child))
            ++i;
    };
    // Relies on the sorting above: the first child with z 0 or more ends this pass, and the second
    // loop continues from there.
    while (i < m_children.size() && m_children[i]->m_z < 0)
        visitNext();
    draw(renderer);
    while (i < m_children.size())
        visitNext();
}

} // namespace engine
