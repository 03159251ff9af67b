/*
 * Applies keyframe tracks to a node and repeats some of them as an endless action. `Track::show`
 * finds the keys around a time and hands them to `showBetween`, which sets the property. Relative
 * movement and zoom go through a `Pose` kept on the node, where the timelines and the node's own
 * loop each hold one share, so neither overwrites the other.
 */
#include "engine/layout/Track.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine::layout {
namespace {

/// What the relative tracks of one property have made of a node. Whatever else sets the property gives them a new
/// value to work from.
struct Pose : Object {
    // When the property no longer holds what was last written, something else has set it, and that
    // value becomes the new rest while both shares stay. With rest 10 and shares 5 and 2, x is 17;
    // if x is then set to 30, the next call gives 37.
    static Pose& of(Node& node, const char* key, Vec2 current, Vec2 neutral) {
        auto* pose = static_cast<Pose*>(node.userObject(key));
        const bool isNew = !pose;
        if (isNew) {
            node.setUserObject(pose = new Pose, key);
            pose->share[0] = pose->share[1] = neutral;
        }
        if (isNew || current != pose->written)
            pose->rest = current;
        return *pose;
    }

    Vec2 rest, written;
    /// Of the timelines and of the loop.
    Vec2 share[2];
};

// `looping` picks the share: 0 for timelines, 1 for the loop.
void setMove(Node& node, bool looping, Vec2 offset) {
    Pose& pose = Pose::of(node, "#move", node.position(), {0, 0});
    pose.share[looping] = offset;
    pose.written = pose.rest + pose.share[0] + pose.share[1];
    node.setPosition(pose.written);
}

void setZoom(Node& node, bool looping, Vec2 factor) {
    Pose& pose = Pose::of(node, "#zoom", {node.scaleX(), node.scaleY()}, {1, 1});
    pose.share[looping] = factor;
    pose.written = {pose.rest.x * pose.share[0].x * pose.share[1].x,
                    pose.rest.y * pose.share[0].y * pose.share[1].y};
    node.setScale(pose.written.x, pose.written.y);
}

void showBetween(const Track& track, Node& node, const Track::Key& from, const Track::Key& to, float way) {
    const Vec2 value = mix(from.value, to.value, way);
    switch (track.kind) {
    case Track::Kind::Position: return node.setPosition(value);
    case Track::Kind::Move: return setMove(node, track.looping, value);
    case Track::Kind::Scale: return node.setScale(value.x, value.y);
    case Track::Kind::Zoom: return setZoom(node, track.looping, value);
    case Track::Kind::Rotation: return node.setRotation(value.x);
    case Track::Kind::Opacity: return node.setOpacity(toByte(value.x));
    case Track::Kind::Color: return node.setColor(mix(from.color, to.color, way));
    case Track::Kind::Visible: return node.setVisible(from.value.x != 0);
    case Track::Kind::Image:
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setFrame(from.frame);
    }
}

class Loop : public Action {
public:
    Loop(Track track, float delay) : m_track(std::move(track)), m_time(-delay) {}

    std::optional<float> advance(ActionRun& run, float dt) override {
        // The wrap starts again from before the start, so that stepped keys at 0 count in every
        // round. With an end of 2, time 1.9 plus 0.3 becomes 0.2. `runLoop` admits no track that
        // ends at 0, which `fmod` could not divide by.
        float from = m_time;
        m_time += dt;
        if (m_time >= m_track.end()) {
            m_time = std::fmod(m_time, m_track.end());
            from = Track::kBeforeStart;
        }
        if (m_time >= 0)
            m_track.show(run.node, from, m_time);
        return std::nullopt;
    }

private:
    Track m_track;
    float m_time;
};

} // namespace

void Track::show(Node& node, float from, float to) const {
    // The last key was already shown, so a finished track leaves the property to others.
    if (from >= end())
        return;
    const auto next = std::ranges::upper_bound(keys, to, {}, &Key::time);
    if (kind == Kind::Visible || kind == Kind::Image) {
        // Every key passed counts: hiding and showing in one instant restarts what listens for it.
        auto key = std::ranges::upper_bound(keys, from, {}, &Key::time);
        // Until its first key is due, a starting track shows that key's value.
        if (from < 0 && next == keys.begin())
            showBetween(*this, node, *key, *key, 0);
        for (; key < next; ++key)
            showBetween(*this, node, *key, *key, 0);
    } else if (next == keys.begin() || next == keys.end()) {
        const Key& held = next == keys.begin() ? keys.front() : keys.back();
        showBetween(*this, node, held, held, 0);
    } else {
        // `next` is later than `to` and `last` is not, so the divisor is above zero. Between keys
        // at 1 and 3, time 1.5 gives 0.25. The curve is that of the key being approached.
        const Key& last = *(next - 1);
        const float way = (to - last.time) / (next->time - last.time);
        showBetween(*this, node, last, *next, next->curve ? next->curve(way) : way);
    }
}

void runLoop(Node& node, Track track, float delay) {
    track.looping = true;
    // The first state shows at once, even during the delay, and must be shown before the track is
    // moved away.
    track.show(node, Track::kBeforeStart, 0);
    if (track.end() > 0)
        node.run(make<Loop>(std::move(track), delay));
}

float Timeline::duration() const {
    // A fixed duration wins even over longer tracks.
    if (fixedDuration)
        return *fixedDuration;
    float last = cues.empty() ? 0 : cues.back().time;
    for (const Part& part : parts)
        last = std::max(last, part.track.end());
    return last;
}

} // namespace engine::layout
