/*
 * Checks how mouse and finger events become touches in the scene, and how stacked dialogs share
 * keys and taps. Fingers gathers the moves and gives them out in reportMoves(), and a Pad in the
 * scene logs what arrives. The fixture's frame() reports the moves and then takes the log, so each
 * expectation covers what came since the last call.
 */
#include "engine/scene/Layer.h"
#include "framework/KeloScrollView.h"
#include "host/desktop/DialogStack.h"
#include "host/desktop/Fingers.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
/// Writes each event down as its name and, for each finger, id@x.
struct Pad : Layer {
    void note(std::string event, const Touches& touches) {
        for (const Touch* touch : touches)
            event += " " + std::to_string(touch->id()) + "@" + std::to_string(int(touch->point().x));
        events.push_back(event);
    }
    void touchesBegan(const Touches& touches) override { note("down", touches); }
    void touchesMoved(const Touches& touches) override { note("move", touches); }
    void touchesEnded(const Touches& touches) override { note("up", touches); }

    std::vector<std::string> events;
};

struct DesktopInputTest : EngineFixture {
    DesktopInputTest() {
        m_pad->setTouchEnabled(true);
        m_scene->add(m_pad);
    }
    std::vector<std::string> frame() {
        m_fingers.reportMoves();
        return std::exchange(m_pad->events, {});
    }

    Ref<Pad> m_pad = make<Pad>();
    Fingers m_fingers;
};
} // namespace

// The pointers 700 and 900 become the touches 0 and 1, and 800 gets the 0 that 700 gave back. A
// finger that has moved once is reported in each later frame, even at rest: 0@13 comes again when
// just the other finger moves.
TEST_F(DesktopInputTest, ADragMovesOnceAFrameAlsoWhileItRests) {
    m_fingers.down(700, {10, 10});
    m_fingers.down(900, {50, 10});
    EXPECT_THAT(frame(), ElementsAre("down 0@10", "down 1@50"));
    for (const float x : {11, 12, 13})
        m_fingers.move(700, {x, 10});
    EXPECT_THAT(frame(), ElementsAre("move 0@13"));
    m_fingers.move(900, {60, 10});
    EXPECT_THAT(frame(), ElementsAre("move 0@13 1@60"));
    // Lifting at 14 after a last report at 13 first sends a move to 14, so the release happens
    // where the finger already is. The tap of 800 has no move, as it never left its place.
    m_fingers.up(700, {14, 10});
    m_fingers.down(800, {20, 10});
    m_fingers.up(800, {20, 10});
    EXPECT_THAT(frame(), ElementsAre("move 0@14", "up 0@14", "down 0@20", "up 0@20", "move 1@60"));
}

TEST_F(DesktopInputTest, ASlowDragWithAFastMouseEndsInAGentleFling) {
    auto* view = KeloScrollView::create({640, 960});
    view->setContentSize({640, 9000});
    view->setContentOffset({0, -8000});
    m_scene->add(view);

    // 240 points a second, reported eight times in each frame. The button comes up behind the last frame's moves.
    constexpr int kFrames = 20;
    Vec2 point{300, 100};
    m_fingers.down(1, point);
    for (int count = 1; count <= kFrames; ++count) {
        step();
        for (int move = 0; move < 8; ++move)
            m_fingers.move(1, point += {0, 0.5f});
        if (count == kFrames)
            m_fingers.up(1, point);
        frame();
    }
    const float released = view->getContentOffset().y;
    // Twenty frames of eight half-point steps carry the finger 80 points. The first two reported
    // moves, 4 points each, go into starting the drag, which leaves 72.
    EXPECT_EQ(released, -8000 + 72) << "all but the two moves that start the drag";
    wait(3);
    EXPECT_NEAR(view->getContentOffset().y - released, 25, 5);
}

// Where a finger comes down decides: this one starts left of the picture, so its later move and
// release inside are ignored as well.
TEST_F(DesktopInputTest, TheBarsBesideThePictureTakeNoTouches) {
    m_fingers.down(1, {-5, 10});
    m_fingers.move(1, {5, 10});
    m_fingers.up(1, {5, 10});
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(DesktopInputTest, StackedDialogsAnswerFromTheTopAndAFieldKeepsTheKeyboard) {
    useShippedResources();
    std::vector<std::string> answers;
    DialogStack dialogs([&](int id, int button, const std::string& text) {
        answers.push_back(std::to_string(id) + ":" + std::to_string(button) + text);
    });
    dialogs.open({1, "Coupon", "Code?", {"OK", "Cancel"}, "A"});
    dialogs.open({2, "", "Which?", {"One", "Two", "None"}, {}});
    EXPECT_EQ(textinput::focused(), nullptr);
    // Dialog 2 is on top and has no field, so nothing holds the keyboard yet. Cancel gives its
    // last button, index 2. After that the tap beside dialog 1 must not take the keyboard from its
    // field.
    dialogs.pressKey(EditKey::Cancel);
    tap({20, 20});
    step();
    ASSERT_NE(textinput::focused(), nullptr);
    textinput::focused()->insertText("B");
    // Return presses button 0 and sends the field's text, the first "A" with the typed "B" behind
    // it.
    dialogs.pressKey(EditKey::Return);
    EXPECT_THAT(answers, ElementsAre("2:2", "1:0AB"));
    // With no dialog left the key is not used up. The empty log below shows that the tap did not
    // fall through to the scene.
    EXPECT_FALSE(dialogs.pressKey(EditKey::Cancel));
    EXPECT_THAT(frame(), IsEmpty());
}
