#pragma once

#include "engine/actions/Easing.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine::layout {

/// The keyframes of one property of a node.
struct Track {
    enum class Kind { Position, Move, Scale, Zoom, Rotation, Opacity, Color, Visible, Image };
    struct Key {
        float time = 0;
        /// A lone number is `x`.
        Vec2 value;
        Color color;
        Ref<Frame> frame;
        Curve curve;
    };

    /// The time to come from when starting, so that keys at 0 count.
    static constexpr float kBeforeStart = -1;

    float end() const { return keys.back().time; }
    /// Shows the state at time `to`, having last shown that at `from`.
    void show(Node& node, float from, float to) const;

    Kind kind = Kind::Position;
    /// Belongs to the node's own loop, whose movement adds to that of the timelines.
    bool looping = false;
    /// In order of time; never empty.
    std::vector<Key> keys;
};

/// Repeats the track on the node for ever, after `delay` seconds.
void runLoop(Node& node, Track track, float delay);

/// One named animation of a layout.
struct Timeline {
    struct Part {
        /// Null stands for the root, which owns the timeline.
        Ref<Node> node;
        Track track;
    };
    struct Cue {
        float time;
        std::function<void(Node* root)> fire;
    };

    float duration() const;

    std::string name, next;
    std::optional<float> fixedDuration;
    std::vector<Part> parts;
    /// In order of time.
    std::vector<Cue> cues;
};

} // namespace engine::layout
