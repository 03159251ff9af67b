#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

namespace layout {
struct Timeline;
}

class TimelineDelegate {
public:
    virtual ~TimelineDelegate() = default;
    /// A timeline has reached its end. Playing another from here replaces the one that would follow.
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

/// The named animations of one layout, which its root carries as its user object. One plays at a time, as an action
/// of that root: it waits while the root is off the stage, and stops with the root's actions.
class Timelines : public Object {
public:
    static constexpr int kNoSuchTimeline = -1, kNotOneNode = -2;

    /// Those of a layout's root, or of the layout in a `SubLayout`; null for any other node, and for null.
    static Timelines* of(const Node* node);
    /// Plays a timeline of that node; false when it has none of that name.
    static bool playOn(const Node* node, const std::string& name);

    ~Timelines() override;

    /// From its start, which shows at once. False, changing nothing, for an unknown name.
    bool play(const std::string& name);
    /// Leaves everything as it is now.
    void stop();
    /// Empty when none plays.
    std::string playing() const;
    bool has(const std::string& name) const { return indexOf(name) >= 0; }
    /// Those that the root describes first, then the others in the order of their first use.
    std::vector<std::string> names() const;
    /// The one that starts by itself; may be empty.
    const std::string& autoPlay() const { return m_autoPlay; }

    void setDelegate(TimelineDelegate* delegate) { m_delegate = delegate; }
    /// All times are multiplied by the factor.
    void setStretch(float factor);

    /// Moves the tracks of a layout that animates exactly one node onto `node`, which then carries these timelines,
    /// and plays `name` (when empty, the one that starts by itself). Gives the timeline's index or one of the two
    /// errors.
    int bindTo(Node* node, const std::string& name);

    // --- For the reader

    static Timelines* attachTo(Node& root);
    /// The timeline of that name, made if need be.
    layout::Timeline& edit(const std::string& name);
    void setAutoPlay(const std::string& name) { m_autoPlay = name; }

private:
    class Playback;
    class Tether;

    Timelines();
    void moveTo(Node& root);
    int indexOf(const std::string& name) const;
    void begin(const layout::Timeline& timeline);
    void show(const layout::Timeline& timeline, float from, float to);
    /// False once nothing is left to play.
    bool advance(const ActionRun& run, float dt);

    Node* m_root = nullptr;
    std::vector<std::unique_ptr<layout::Timeline>> m_timelines;
    std::string m_autoPlay;
    TimelineDelegate* m_delegate = nullptr;
    float m_stretch = 1;

    const layout::Timeline* m_current = nullptr;
    float m_time = 0;
    size_t m_nextCue = 0;
};

} // namespace engine
