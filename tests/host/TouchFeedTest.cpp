/*
 * Sends a slow drag, cut into many small moves, through TouchFeed into a scroll view, and checks
 * how far the content follows and how far it coasts after the release.
 */
#include "host/desktop/TouchFeed.h"

#include "framework/KeloScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using Phase = TouchFeed::Phase;

namespace {

using TouchFeedTest = EngineFixture;

TEST_F(TouchFeedTest, ASlowDragWithAFastMouseEndsInAGentleFling) {
    auto* view = KeloScrollView::create({640, 960});
    view->setContentSize({640, 9000});
    view->setContentOffset({0, -8000});
    m_scene->add(view);
    const auto dispatch = [](Phase phase, Vec2 point, int finger) {
        TouchDispatcher::shared().dispatch(phase, {{finger, point}});
    };

    // 240 points a second, reported eight times in each frame. The button comes up behind the last frame's moves.
    constexpr int kFrames = 20;
    Vec2 point{300, 100};
    TouchFeed(dispatch).add(Phase::Began, point);
    for (int frame = 1; frame <= kFrames; ++frame) {
        step();
        // One feed stands for the input of one frame. Its destruction at the end of the loop body
        // is what closes the frame, so it must not outlive the next step().
        TouchFeed feed(dispatch);
        for (int move = 0; move < 8; ++move)
            feed.add(Phase::Moved, point += {0, 0.5f});
        if (frame == kFrames)
            feed.add(Phase::Ended, point);
    }
    const float released = view->getContentOffset().y;
    // 80 points of travel less two merged moves of 4.
    EXPECT_EQ(released, -8000 + 72) << "all but the two moves that start the drag";
    wait(3);
    EXPECT_NEAR(view->getContentOffset().y - released, 25, 5);
}

} // namespace
