/*
 * Plays named timelines on the node tree of a layout, one at a time. play puts a Playback action
 * on the root, and the action calls advance on each step, which shows the tracks, fires the cues
 * that are due and moves on to the next timeline. The root holds the timelines as its user object,
 * while a Tether clears their pointer back when the root dies. Callbacks may stop or replace the
 * run at any point, so advance checks run.stopped after them.
 */
#include "engine/layout/Timelines.h"

#include "engine/layout/SubLayout.h"
#include "engine/layout/Track.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

using layout::Timeline;
using layout::Track;

// Playback is started, found and stopped by this one tag, so a root has a single run at a time.
constexpr int kActionTag = 0x7157'0001;
constexpr const char* kTetherKey = "#timelines";
constexpr float kLeastStretch = 0.001f;
/// A sum of frame times falls a little short of the round figure that it stands for.
constexpr float kTimeTolerance = 0.0001f;

} // namespace

class Timelines::Playback : public Action {
public:
    explicit Playback(Timelines* timelines) : m_timelines(timelines) {}

    std::optional<float> advance(ActionRun& run, float dt) override {
        // A cue or the delegate may drop the last other reference to the root or to this action,
        // so both are held until the step is over.
        const Ref<Object> keepRoot = &run.node, keepSelf = this;
        // An empty result keeps the action going; a value ends it.
        return m_timelines->advance(run, dt) ? std::nullopt : std::optional(0.0f);
    }

private:
    Ref<Timelines> m_timelines;
};

/// Dies with the root and tells the timelines so, since others may hold them for longer.
class Timelines::Tether : public Object {
public:
    Tether(Timelines* timelines, Node* root) : m_timelines(timelines), m_root(root) {}
    ~Tether() override {
        // The timelines may have moved to another root by now, in which case the death of the old
        // one must not clear the new pointer.
        if (m_timelines->m_root == m_root)
            m_timelines->m_root = nullptr;
    }

private:
    Ref<Timelines> m_timelines;
    // A plain pointer, because the root owns the tether and a counted reference back would keep
    // both alive forever.
    Node* m_root;
};

Timelines::Timelines() = default;
Timelines::~Timelines() = default;

// A node's own timelines come first. A SubLayout without any passes the question to its content,
// through as many nested layouts as there are; null when none has timelines.
Timelines* Timelines::of(const Node* node) {
    if (!node)
        return nullptr;
    auto* own = dynamic_cast<Timelines*>(node->userObject());
    const auto* holder = dynamic_cast<const SubLayout*>(node);
    return !own && holder ? of(holder->content()) : own;
}

bool Timelines::playOn(const Node* node, const std::string& name) {
    Timelines* timelines = of(node);
    return timelines && timelines->play(name);
}

Timelines* Timelines::attachTo(Node& root) {
    const Ref<Timelines> timelines = new Timelines;
    timelines->moveTo(root);
    return timelines;
}

void Timelines::moveTo(Node& root) {
    if (m_root == &root)
        return;
    // Ends any run that other timelines have on the new root, as they share the tag.
    root.stopAction(kActionTag);
    root.setUserObject(make<Tether>(this, &root), kTetherKey);
    root.setUserObject(this);
    // Set last on purpose. When timelines return to an earlier root, the line above replaces the
    // tether left there, and its destructor would clear this pointer if it already named that
    // root.
    m_root = &root;
}

// Gives the timeline of that name, added when there is none. The reference survives later
// additions, since the list holds pointers and not the timelines themselves.
Timeline& Timelines::edit(const std::string& name) {
    if (const int index = indexOf(name); index >= 0)
        return *m_timelines[index];
    m_timelines.push_back(std::make_unique<Timeline>());
    m_timelines.back()->name = name;
    return *m_timelines.back();
}

int Timelines::indexOf(const std::string& name) const {
    const auto found = std::ranges::find(m_timelines, name, &Timeline::name);
    return found == m_timelines.end() ? kNoSuchTimeline : static_cast<int>(found - m_timelines.begin());
}

std::vector<std::string> Timelines::names() const {
    std::vector<std::string> result;
    for (const auto& timeline : m_timelines)
        result.push_back(timeline->name);
    return result;
}

// The action is checked too, because it can be stopped through the node without stop being called,
// which leaves m_current set.
std::string Timelines::playing() const {
    return m_current && m_root && m_root->hasAction(kActionTag) ? m_current->name : std::string();
}

void Timelines::setStretch(float factor) {
    // advance divides by this, so it must stay above zero. A factor of 2 makes a timeline last
    // twice as long.
    m_stretch = std::max(factor, kLeastStretch);
}

bool Timelines::play(const std::string& name) {
    const int index = indexOf(name);
    if (index < 0 || !m_root)
        return false;
    const Timeline& timeline = *m_timelines[index];
    // Brings an interrupted timeline to its end state, so that its nodes are not left halfway. Its
    // remaining cues do not fire. Starting the same timeline again skips this.
    if (m_current && m_current != &timeline)
        show(*m_current, m_time, m_current->duration());
    stop();
    m_root->run(make<Playback>(this), kActionTag);
    // Has to follow stop, which clears the current timeline.
    begin(timeline);
    return true;
}

void Timelines::stop() {
    m_current = nullptr;
    if (m_root)
        m_root->stopAction(kActionTag);
}

// Moves timelines that animate exactly one node over to another node and plays one there, by
// default m_autoPlay. Parts without a node stand for the root and together count as one. The
// result is the index of the timeline, or kNoSuchTimeline when there is none of that name.
int Timelines::bindTo(Node* node, const std::string& name) {
    std::set<const Node*> animated;
    for (const auto& timeline : m_timelines)
        for (const Timeline::Part& part : timeline->parts)
            animated.insert(part.node);
    if (!node || animated.size() != 1)
        return kNotOneNode;

    stop();
    for (const auto& timeline : m_timelines)
        for (Timeline::Part& part : timeline->parts)
            part.node.reset();
    moveTo(*node);
    const std::string& wanted = name.empty() ? m_autoPlay : name;
    play(wanted);
    return indexOf(wanted);
}

void Timelines::begin(const Timeline& timeline) {
    m_current = &timeline;
    m_time = 0;
    m_nextCue = 0;
    show(timeline, Track::kBeforeStart, 0);
}

void Timelines::show(const Timeline& timeline, float from, float to) {
    for (const Timeline::Part& part : timeline.parts)
        part.track.show(part.node ? *part.node : *m_root, from, to);
}

bool Timelines::advance(const ActionRun& run, float dt) {
    if (!m_current || m_root != &run.node)
        return false;
    // Playing, stopping or removing the root from inside a callback all stop this run.
    const Timeline& timeline = *m_current;
    const float duration = timeline.duration(), reached = m_time + dt / m_stretch;
    // With a duration of 1, a sum of 0.99995 counts as the end, and the time is then set to
    // exactly 1.
    const bool ends = reached >= duration - kTimeTolerance;
    const float from = std::exchange(m_time, ends ? duration : reached);
    show(timeline, from, m_time);
    // The index moves on before the cue fires, since a callback that calls play resets it for the
    // new run. That also stops this run, which ends the loop.
    while (!run.stopped && m_nextCue < timeline.cues.size() && timeline.cues[m_nextCue].time <= m_time)
        timeline.cues[m_nextCue++].fire(m_root);
    if (run.stopped || !ends)
        return !run.stopped;

    // Cleared before the delegate is told, so that playing gives nothing by then and a play from
    // the delegate does not show the end of this timeline again.
    m_current = nullptr;
    if (m_delegate)
        m_delegate->completedAnimationSequenceNamed(timeline.name);
    const int next = timeline.next.empty() ? kNoSuchTimeline : indexOf(timeline.next);
    if (run.stopped || next < 0)
        return false;
    // The rest of the frame carries over, so that a loop turns evenly.
    begin(*m_timelines[next]);
    // A timeline of 1 second that reached 1.02 starts its successor at 0.02. The clamp covers an
    // end reached slightly early and a successor shorter than the rest. Cues in this first stretch
    // fire on the next step.
    m_time = std::clamp(reached - duration, 0.0f, m_current->duration());
    show(*m_current, 0, m_time);
    return true;
}

} // namespace engine
