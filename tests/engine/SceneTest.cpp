/*
 * Drives scenes through the shared Director and checks the callbacks, pixels and object counts
 * that come out. Witness layers append to one list held by the Events base, and a test takes and
 * empties that list with events() between stages. A test asks for a change, lets frames pass with
 * step() or wait(), and then compares. The later tests turn to node actions, to nodes that leave
 * or move during their own callbacks, and to the easing curves.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A coloured layer that writes down what happens to it.
struct Witness : ColorLayer {
    Witness(std::vector<std::string>& events, std::string name, Color color)
        : ColorLayer(color), events(events), name(std::move(name)) {}

    void note(const char* event) { events.push_back(name + " " + event); }
    void onEnterStage() override { note("enters"), ColorLayer::onEnterStage(); }
    void onTransitionFinished() override { note("settles"), ColorLayer::onTransitionFinished(); }
    void onExitStart() override { note("is leaving"), ColorLayer::onExitStart(); }
    void onExitStage() override { note("left"), ColorLayer::onExitStage(); }
    bool touchBegan(Touch&) override { return note("down"), true; }
    // The note is written before onUp runs, because the callback may detach this very layer, as
    // the popup in the touch test does.
    void touchEnded(Touch&) override { note("up"), onUp(); }
    void touchCancelled(Touch&) override { note("cancelled"); }
    void touchesBegan(const Touches&) override { note("fingers"); }
    void keyBackClicked() override { note("back"); }

    std::vector<std::string>& events;
    std::string name;
    std::function<void()> onUp = [] {};
};

struct Events {
    std::vector<std::string> m_events; // outlives the fixture's last scene
};

// Bases are destroyed in reverse order, so Events must stay first: layers that go down with
// EngineFixture can still write to m_events.
struct SceneTest : Events, EngineFixture {
    Scene* sceneOf(const std::string& name, Color color) {
        auto* scene = create<Scene>();
        scene->add(create<Witness>(m_events, name, color));
        return scene;
    }
    Witness* addTouchable(const std::string& name, Layer::TouchMode mode, int priority) {
        auto* layer = create<Witness>(m_events, name, kRed);
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        m_scene->add(layer);
        // Joining the running scene notes "enters"; dropping that lets a test compare touch events
        // alone.
        m_events.clear();
        return layer;
    }
    std::vector<std::string> events() { return std::exchange(m_events, {}); }
};
} // namespace

TEST_F(SceneTest, ATransitionTakesBothScenesThroughTheirStepsAndFreesTheOldOne) {
    Director::shared().changeScene(sceneOf("old", kRed));
    step();
    // Counted with the old scene on show. The new one is built alike, one Scene with one Witness,
    // so an equal count at the end means that the old scene and the transition itself are gone.
    const long objects = Object::liveCount();
    events();
    Director::shared().changeScene(transition::crossFade(0.25f, sceneOf("new", kBlue)));
    step();
    EXPECT_THAT(events(), ElementsAre("old is leaving", "new enters"));
    wait(0.3f);
    EXPECT_THAT(events(), ElementsAre("old left", "new settles"));
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(SceneTest, AChangeAskedForDuringATransitionWaitsForItsEnd) {
    Director::shared().changeScene(transition::splitRows(0.25f, sceneOf("first", kRed)));
    step(2);
    // The first transition is still running here. "first settles" must therefore come before
    // "first is leaving" in the list below.
    Director::shared().changeScene(sceneOf("second", kBlue));
    wait(0.3f);
    EXPECT_THAT(events(), ElementsAre("first enters", "first settles", "first is leaving", "first left",
                                      "second enters", "second settles"));
}

TEST_F(SceneTest, TransitionsHalfWayShowBothScenes) {
    const struct {
        Scene* (*make)(float, Scene*);
        Color center, corner;
    } cases[] = {{transition::crossFade, {128, 0, 128}, {128, 0, 128}},
                 {transition::progressInOut, kBlue, kRed},
                 {transition::progressOutIn, kRed, kBlue},
                 {transition::splitRows, kRed, kBlue}};
    for (const auto& row : cases) {
        Director::shared().changeScene(sceneOf("old", kRed));
        wait(1);
        Director::shared().changeScene(row.make(1, sceneOf("new", kBlue)));
        // This reaches about the middle of the one-second transition, where a cross fade mixes
        // half red and half blue into {128, 0, 128}. The other kinds show one whole scene at the
        // centre and the other at the corner.
        step(31);
        render();
        EXPECT_TRUE(near(pixel(320, 480), row.center));
        EXPECT_TRUE(near(pixel(630, 10), row.corner));
    }
}

TEST_F(SceneTest, ASceneSetAsideComesBackWithItsTimers) {
    bool fired = false;
    m_scene->timers().once("", 0.5f, [&] { fired = true; });
    Director::shared().stackScene(sceneOf("top", kBlue));
    // Twice the timer's delay passes under the other scene, so the timer would have fired if a
    // stacked scene kept its clock running.
    wait(1);
    EXPECT_FALSE(fired);
    Director::shared().leaveScene();
    wait(1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(Director::shared().runningScene(), m_scene);
}

TEST_F(SceneTest, TouchesGoByPriorityThenNewestFirstUntilSwallowed) {
    addTouchable("multi", Layer::TouchMode::Multi, -500);
    addTouchable("late", Layer::TouchMode::Single, 0);
    Witness* blocker = addTouchable("blocker", Layer::TouchMode::SingleSwallowing, -128);
    Witness* popup = addTouchable("popup", Layer::TouchMode::Single, -128);
    tap({10, 10});
    // Of two layers at -128 the newer popup hears first. The blocker then swallows the touch, so
    // neither "late" at 0 nor "multi" is told.
    EXPECT_THAT(events(), ElementsAre("popup down", "blocker down", "popup up", "blocker up"));

    // Both layers go while the touch is being ended, and the blocker, next in line, must be
    // skipped although it took the touch down.
    popup->onUp = [&] { popup->detach(), blocker->detach(); };
    tap({10, 10});
    EXPECT_THAT(events(), testing::Not(testing::Contains("blocker up")));
    tap({10, 10});
    // The multi-touch layer comes after the single-touch one in spite of its priority of -500, so
    // priorities order layers within a mode and not across the two.
    EXPECT_THAT(events(), ElementsAre("late down", "multi fingers", "late up"));
}

TEST_F(SceneTest, ATransitionCancelsTouchesAndMutesInput) {
    addTouchable("layer", Layer::TouchMode::Single, 0)->setKeypadEnabled(true);
    pressBack();
    touchDown({10, 10});
    Director::shared().changeScene(transition::crossFade(0.25f, create<Scene>()));
    step();
    // The finger was already cancelled when the transition began, so lifting it must not produce
    // an "up".
    touchUp({10, 10});
    tap({10, 10});
    pressBack();
    EXPECT_THAT(events(), ElementsAre("layer back", "layer down", "layer cancelled", "layer is leaving"));
}

TEST_F(SceneTest, ActionsCarryLeftOverTimeAndAddUp) {
    const auto node = make<Node>();
    m_scene->add(node);
    // One round takes 0.05 s, so 10 rounds fit into the first half second and x becomes 10. If an
    // action dropped the time it did not use, the rounds would drift behind and x would fall
    // short.
    node->run(act::repeat(act::sequence({act::moveBy(0.025f, {1, 0}), act::delay(0.025f)}), 20));
    // Halfway, the jump has risen 5 of its 10 points and stands at the top of its 100 point arc,
    // hence y = 105. It shares the position with the moves above, so both must add their own
    // change instead of writing an absolute place.
    node->run(act::spawn({act::jumpBy(1, {0, 10}, 100, 1), act::scaleTo(0.5f, 3), act::fadeOut(1)}));
    node->setRotation(350);
    // The turn from 350 to 10 takes the short way through 360, which it reaches at half time; the
    // long way would pass 180.
    node->run(act::rotateTo(1, 10));
    wait(0.5f);
    EXPECT_NEAR(node->position().x, 10, 0.01);
    EXPECT_NEAR(node->position().y, 105, 0.01);
    EXPECT_NEAR(node->rotation(), 360, 0.01);
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_NEAR(node->opacity(), 128, 1);
    wait(0.5f);
    EXPECT_NEAR(node->position().x, 20, 0.01);
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(SceneTest, ANodeMayBeRemovedFromItsOwnAction) {
    const long objects = Object::liveCount();
    auto* node = create<Node>();
    m_scene->add(node);
    // This action is still running when the sequence below removes the node, so it must be dropped
    // too, or the final object count would not return to its start.
    node->run(act::forever(act::call([] {})));
    node->run(
        act::sequence({act::delay(0.1f), act::remove(), act::call([] { FAIL() << "ran after the removal"; })}));
    wait(0.2f);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(SceneTest, ANodeKeepsThePlaceThatItTakesWhileLeaving) {
    struct Mover : Node {
        void onExitStage() override {
            Node::onExitStage();
            // The refuge is cleared before the move, so a later exit, such as one caused by the
            // second round's add, does not send the node there again.
            if (Node* place = std::exchange(refuge, nullptr))
                place->add(this);
        }
        Node* refuge = nullptr;
    };
    const auto mover = make<Mover>();
    const auto other = make<Node>();
    m_scene->add(other);
    // One refuge is the very parent being left and the other a different node; in both cases
    // detach() must not wipe out the parent set during the callback.
    for (Node* refuge : {static_cast<Node*>(m_scene), other.get()}) {
        m_scene->add(mover);
        mover->refuge = refuge;
        mover->detach();
        EXPECT_EQ(mover->getParent(), refuge);
        EXPECT_TRUE(mover->isOnStage());
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (const char* name :
         {"in", "out", "inOut", "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "elasticOut", "bounceOut"}) {
        const Curve curve = ease::named(name);
        EXPECT_NEAR(curve(0), 0, 1e-3) << name;
        EXPECT_NEAR(curve(1), 1, 1e-3) << name;
        // Neighbouring samples 0.001 apart may differ by 0.03 at most, which allows steep
        // stretches but catches a break between the pieces of a curve. The assertion ends the test
        // at the first jump.
        for (float t = 0; t < 0.999f; t += 0.001f)
            ASSERT_NEAR(curve(t), curve(t + 0.001f), 0.03) << name << " jumps at " << t;
    }
}
