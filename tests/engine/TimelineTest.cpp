/*
 * Plays timelines described in layout text and checks node properties, completion reports and cues
 * as time passes. show() builds a layout with m_owner, adds it to the scene and makes the fixture
 * its delegate, so it has to come before timelines(). Completed names collect in m_events,
 * separated by spaces, and m_onEnd lets a test act in the middle of a report. Expected values
 * follow from the key frames and the time waited.
 */
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/layout/SubLayout.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Timeline : public EngineFixture, public TimelineDelegate {
protected:
    struct Owner : Node, LayoutBindable {
        // Whatever name the layout uses, it gets a copy of onCall as it stands at that moment, so
        // a test sets onCall before show().
        Selector resolveCall(const std::string&, Node*) override { return onCall; }
        Selector onCall;
    };

    Node* show(const char* layout) {
        m_root = buildLayout(layout, m_owner);
        m_scene->add(m_root);
        timelines().setDelegate(this);
        return m_root;
    }
    Timelines& timelines() { return *Timelines::of(m_root); }

    void completedAnimationSequenceNamed(const std::string& name) override {
        // The name is added before m_onEnd runs, so the callback can tell from m_events which
        // timeline has just ended.
        m_events += name + " ";
        if (m_onEnd)
            m_onEnd();
    }

    Ref<Owner> m_owner = make<Owner>();
    Node* m_root = nullptr;
    std::string m_events;
    std::function<void()> m_onEnd;
};

TEST_F(Timeline, InterpolatesEasesAndThenLeavesTheNodeAlone) {
    Node* node = show(R"({"size": [100, 100], "timelines": {"Default Timeline": {"duration": 3}}, "children": [
        {"anim": {"Default Timeline": {"delay": 0.5, "at": [[0, [0, 0]], [1, [100, 0], "in"]], "opacity": [[0, 0], [1, 200]],
         "color": [[0, "#000000"], [1, "#0000c8"]], "visible": [[0, false], [0.25, true]]}}}]})")
                     ->children()[0];
    // The first keys hold from the start, before time has passed and in spite of the delay.
    EXPECT_TRUE(node->opacity() == 0 && !node->isVisible());
    wait(1);
    // After the delay half a second of the track has run. The "in" curve gives 0.5 x 0.5 = 0.25,
    // so x is 50, the middle of the parent, plus 25. Opacity and blue are linear and reach half of
    // 200.
    EXPECT_NEAR(node->position().x, 75, 0.1);
    EXPECT_EQ(node->color(), (Color{0, 0, 100, 100}));
    EXPECT_TRUE(node->isVisible());
    wait(1);
    EXPECT_EQ(node->position(), (Vec2{150, 50}));
    // The tracks ended at 1.5 s but the timeline lasts 3 s; in the remaining time it must not
    // write over what code sets.
    node->setOpacity(7);
    wait(1);
    EXPECT_EQ(node->opacity(), 7);
    EXPECT_EQ(m_events, "Default Timeline ");
}

TEST_F(Timeline, RelativeTracksWorkFromWhereCodePutsTheNodeAndAddToItsLoop) {
    show(R"({"play": "in", "loop": {"move": [[0, [0, 0]], [1, [10, 0]], [2, [0, 0]]]},
        "anim": {"in": {"move": [[0, [0, -300]], [1, [0, 0]]], "zoom": [[0, 0], [1, 1]]}}})");
    m_root->setPosition({320, 480});
    m_root->setScale(2);
    wait(0.5f);
    // At half time the loop adds 5 to x and "in" still takes 150 from y, both from the place set
    // by code: 320 + 5 and 480 - 150.
    EXPECT_LT((m_root->position() - Vec2{325, 330}).length(), 0.1);
    timelines().play("in");
    // Replaying "in" does not restart the loop. At 4 s in all its period of 2 s has just closed,
    // with no offset; restarted, it would stand at 1.5 s and leave x at 325.
    wait(3.5f);
    EXPECT_LT((m_root->position() - Vec2{320, 480}).length(), 0.1);
    EXPECT_EQ(m_root->scaleX(), 2);
}

TEST_F(Timeline, ChainsLoopsAndStretches) {
    show(
        R"({"play": "a", "timelines": {"a": {"duration": 1, "next": "b"}, "b": {"duration": 0.5, "loop": true}}})");
    timelines().setStretch(0.5f);
    wait(1.1f);
    // With a stretch of 0.5, "a" ends at 0.5 s and "b" at 0.75 and 1.0 s, so 1.1 s holds one
    // report of "a" and two of "b".
    EXPECT_EQ(m_events, "a b b ");
    EXPECT_FALSE(timelines().play("c"));
    EXPECT_EQ(timelines().playing(), "b");
}

TEST_F(Timeline, InterruptedOneEndsUpWhereItWasGoingWithoutReporting) {
    show(R"({"play": "a", "anim": {"a": {"scale": [[0, 0], [1, 3]]}, "b": {"rotation": [[1, 0]]}}})");
    wait(0.2f);
    timelines().play("b");
    // The scale jumps to its last key at once, so an interrupted animation does not leave the node
    // half grown.
    EXPECT_EQ(m_root->scaleX(), 3);
    wait(2);
    EXPECT_EQ(m_events, "b ");
}

TEST_F(Timeline, DelegateMayPlayAnotherOrRemoveTheRoot) {
    show(R"({"play": "a", "timelines": {"a": {"next": "b"}, "b": {}, "c": {"loop": true}}})");
    // Playing "c" from the report of "a" takes precedence over the chained "b". The cast gives
    // both branches of the conditional the same type.
    m_onEnd = [this] { m_events == "a " ? void(timelines().play("c")) : m_root->detach(); };
    // The reference keeps the timelines alive once the root is gone, so that play() can still be
    // asked and refuse.
    const Ref<Timelines> held = &timelines();
    step(10);
    EXPECT_EQ(m_events, "a c ");
    EXPECT_FALSE(held->play("a"));
}

TEST_F(Timeline, CuesFireInOrderUntilOneRemovesTheRoot) {
    audio::setObserver(
        [this](const std::string& operation, const std::string& path) { m_events += operation + path + " "; });
    // The second sound is due just 0.001 s after this call and may fall into the same step, yet it
    // must stay silent once the root is removed.
    m_owner->onCall = [](Node* root) { root->detach(); };
    show(
        R"({"play": "a", "timelines": {"a": {"sounds": [[0, "1"], [0.502, "2"]], "calls": [[0.501, "onGone"]]}}})");
    wait(1);
    EXPECT_EQ(m_events, "preloadEffect1 preloadEffect2 playEffect1 ");
}

TEST_F(Timeline, SubLayoutStartsAtOnceOrWheneverItIsShown) {
    m_folder.write(
        "turn",
        R"({"play": "a", "anim": {"a": {"rotation": [[0, 0], [10, 100]]}, "b": {"rotation": [[0, 0], [10, -100]]}}})");
    show(R"({"timelines": {"again": {}}, "children": [{"layout": "turn", "timeline": "b", "stretch": 2},
        {"layout": "turn", "startFromVisible": true, "visible": false}, {"layout": "turn", "startFromVisible": true}]})");
    const auto turnOf = [this](int i) {
        return static_cast<SubLayout&>(*m_root->children()[i]).content()->rotation();
    };
    wait(1);
    // Stretched by 2, the turn to -100 takes 20 s, so one second brings -5.
    EXPECT_NEAR(turnOf(0), -5, 0.01);
    // The third child is visible but does not turn either: with startFromVisible it waits for the
    // parent to play a timeline.
    EXPECT_EQ(turnOf(1) + turnOf(2), 0);

    m_root->children()[1]->setVisible(true);
    timelines().play("again");
    wait(1);
    m_root->children()[1]->setVisible(false);
    timelines().play("again");
    wait(0.5f);
    // The hidden child keeps the 10 degrees it had reached, neither going on to 15 nor starting
    // over, while the visible one restarts and gets to 5.
    EXPECT_NEAR(turnOf(1), 10, 0.01);
    EXPECT_NEAR(turnOf(2), 5, 0.01);
}

TEST_F(Timeline, BindsOntoAnotherNode) {
    const auto motion = [](const char* layout) { return Timelines::of(buildLayout(layout)); };
    constexpr const char* kOne =
        R"({"play": "b", "children": [{"anim": {"a": {}, "b": {"rotation": [[0, 0], [1, 90]]}}}]})";
    Node* node = show("{}");
    EXPECT_EQ(motion("{}")->bindTo(node, ""), Timelines::kNotOneNode);
    EXPECT_EQ(motion(kOne)->bindTo(node, "c"), Timelines::kNoSuchTimeline);
    EXPECT_EQ(motion(kOne)->bindTo(node, ""), 1);
    wait(0.5f);
    // The timeline bound is "b", the layout's own "play" entry: half of its 90 degrees after half
    // a second.
    EXPECT_NEAR(node->rotation(), 45, 0.1);
    EXPECT_EQ(Timelines::of(node)->playing(), "b");
}

} // namespace
