// The actions that change a property over time.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {
using Apply = std::function<void(float way)>;
/// Reads the starting values from the node and returns what sets the property for each fraction of the way.
using Prepare = std::function<Apply(Node&)>;

// The clock shared by the timed actions. `start` must come before `advance`, because it creates
// m_apply. It prepares anew each time, so a repetition begins from the values the node has by
// then.
class Tween : public Action {
public:
    Tween(float seconds, Curve curve, Prepare prepare)
        : m_seconds(seconds), m_curve(std::move(curve)), m_prepare(std::move(prepare)) {}

    void start(Node& node) override {
        m_elapsed = 0;
        m_apply = m_prepare(node);
    }

    std::optional<float> advance(ActionRun&, float dt) override {
        constexpr double kTolerance = 1e-5; // frame times that add up to the duration finish it despite rounding
        m_elapsed += dt;
        // A duration of 0 always ends here, so the division below never sees it.
        if (m_elapsed + kTolerance >= m_seconds) {
            // The end bypasses the curve, so the action finishes on its target whatever the curve
            // gives there.
            m_apply(1);
            // The tolerance can end the action slightly early, and the time left must not become
            // negative.
            return std::max(0.0, m_elapsed - m_seconds);
        }
        const float t = m_elapsed / m_seconds;
        m_apply(m_curve ? m_curve(t) : t);
        return std::nullopt;
    }

private:
    double m_seconds, m_elapsed = 0;
    Curve m_curve;
    Prepare m_prepare;
    Apply m_apply;
};

/// Takes one property from its value at the start to the value that `target` makes of that.
template <class Get, class Set, class Target>
Ptr change(float seconds, Curve curve, Get get, Set set, Target target) {
    return make<Tween>(seconds, std::move(curve), [=](Node& node) -> Apply {
        // Both values are fixed when the action starts, not when it is created. They must have the
        // same type, as one `auto` declares both.
        const auto from = std::invoke(get, node), to = target(from);
        // At 1 the target itself is set, so no rounding from mixing remains.
        return [=, &node](float way) { std::invoke(set, node, way == 1 ? to : mix(from, to, way)); };
    });
}

// A target that ignores the starting value, for actions with a fixed destination.
template <class T>
auto constant(T value) {
    return [value](T) { return value; };
}

Vec2 scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

void setOpacity(Node& node, float opacity) {
    node.setOpacity(toByte(opacity));
}

/// Moves along a path of parabolic hops in steps, so that other movement adds to it.
Apply hop(Node& node, Vec2 distance, float height, int jumps) {
    // `done` is the offset already added to the node; each step adds just the difference. It
    // starts at zero again whenever the action is started.
    return [=, &node, done = Vec2{}](float way) mutable {
        // The fraction of the current hop. The height factor is 0 at both ends and 1 in the
        // middle: a height of 40 gives 30 at a quarter. At the end of the way the phase is 0 for
        // any whole number of jumps, so the node lands.
        const float phase = way * jumps - std::floor(way * jumps);
        const Vec2 offset = distance * way + Vec2{0, height * 4 * phase * (1 - phase)};
        node.setPosition(node.position() + (offset - std::exchange(done, offset)));
    };
}

Ptr fade(float seconds, float from, float to) {
    return change(
        seconds, {}, [from](Node&) { return from; }, setOpacity, constant(to));
}
} // namespace

Ptr moveTo(float seconds, Vec2 position, Curve curve) {
    return change(seconds, curve, &Node::position, &Node::setPosition, constant(position));
}

Ptr moveBy(float seconds, Vec2 distance, Curve curve) {
    // With 0 jumps the phase stays 0, which leaves a straight move.
    return jumpBy(seconds, distance, 0, 0, curve);
}

Ptr jumpTo(float seconds, Vec2 position, float height, int jumps, Curve curve) {
    // The distance is measured once, at the start, so other movement during the jump shifts the
    // landing place too.
    return make<Tween>(seconds, curve,
                       [=](Node& node) { return hop(node, position - node.position(), height, jumps); });
}

Ptr jumpBy(float seconds, Vec2 distance, float height, int jumps, Curve curve) {
    return make<Tween>(seconds, curve, [=](Node& node) { return hop(node, distance, height, jumps); });
}

Ptr scaleTo(float seconds, float scale, Curve curve) {
    return scaleTo(seconds, Vec2{scale, scale}, curve);
}

Ptr scaleTo(float seconds, Vec2 scale, Curve curve) {
    return change(seconds, curve, scaleOf, setScale, constant(scale));
}

Ptr scaleBy(float seconds, float factor, Curve curve) {
    // Multiplies the scale found at the start: a factor of 1.5 takes (2, 1) to (3, 1.5).
    return change(seconds, curve, scaleOf, setScale, [factor](Vec2 from) { return from * factor; });
}

// The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20, so
// the node turns to 370; the final rotation may thus lie outside 0 to 360.
Ptr rotateTo(float seconds, float degrees, Curve curve) {
    return change(seconds, curve, &Node::rotation, &Node::setRotation,
                  [degrees](float from) { return from + std::remainder(degrees - from, 360.f); });
}

Ptr rotateBy(float seconds, float degrees, Curve curve) {
    return change(seconds, curve, &Node::rotation, &Node::setRotation,
                  [degrees](float from) { return from + degrees; });
}

// Works in floats so that steps between whole opacities are kept until setOpacity; constant<float>
// makes the target's type match the start's.
Ptr fadeTo(float seconds, uint8_t opacity, Curve curve) {
    return change(
        seconds, curve, [](Node& node) -> float { return node.opacity(); }, setOpacity, constant<float>(opacity));
}

Ptr fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

Ptr fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Ptr tintTo(float seconds, Color color, Curve curve) {
    return change(seconds, curve, &Node::color, &Node::setColor, constant(color));
}

Ptr blink(float seconds, int times) {
    return make<Tween>(seconds, Curve(), [times](Node& node) -> Apply {
        // Each blink is hidden for its first half and visible for its second. With 2 times, 0.1 of
        // the way gives 0.2 and hides the node, while 0.3 gives 0.6 and shows it.
        return [times, &node, wasVisible = node.isVisible()](float way) {
            node.setVisible(way == 1 ? wasVisible : std::fmod(way * times, 1.f) > 0.5f);
        };
    });
}

Ptr tween(float seconds, float from, float to, std::function<void(float)> apply, Curve curve) {
    // Borrows `change` for its mixing and exact end value; the node is not touched.
    return change(
        seconds, curve, [from](Node&) { return from; }, [apply](Node&, float value) { apply(value); },
        constant(to));
}

// Sets nothing and serves only as a clock, so the time past its end still reaches the next action
// in a sequence.
Ptr delay(float seconds) {
    return make<Tween>(seconds, Curve(), [](Node&) -> Apply { return [](float) {}; });
}

} // namespace engine::act
