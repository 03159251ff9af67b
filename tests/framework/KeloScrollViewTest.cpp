#include "framework/KeloScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

using namespace engine;

namespace {

/// A view of 400 x 500 at (100, 100) over content of 3000 x 5000, at 160 dots to the inch.
class ScrollView : public EngineFixture, KeloScrollViewDelegate, KeloScrollViewScrollFinishedListener {
protected:
    ScrollView() {
        clock::set(1000);
        view->setPosition({100, 100});
        view->setContentSize({3000, 5000});
        view->setContentOffset({-1000, -2500});
        view->setDelegate(this);
        view->setScrollFinishedListener(this);
        m_scene->add(view);
    }

    void scrollViewDidScroll(KeloScrollView*) override { heard += 's'; }
    void scrollViewDidZoom(KeloScrollView*) override { heard += 'z'; }
    void onScrollViewXScrollFinished(KeloScrollView*) override { heard += 'X'; }
    void onScrollViewYScrollFinished(KeloScrollView*) override { heard += 'Y'; }

    /// Touches down and makes five equal moves, of which the first only starts the drag. Gives where it ends.
    Vec2 swipe(Vec2 move, double secondsApart) {
        Vec2 point{300, 350};
        touchDown(point);
        for (int i = 0; i < 5; ++i) {
            clock::advance(secondsApart);
            touchMove(point += move);
        }
        return point;
    }
    Vec2 offset() const { return view->getContentOffset(); }

    Ref<KeloScrollView> view = KeloScrollView::create({400, 500}, nullptr, 0.5f, 3);
    std::string heard;
};

} // namespace

TEST_F(ScrollView, OffsetsAreClampedAndShortContentHugsTheTopLeft) {
    view->setTailBounceWidth(30);
    view->setTailBounceHeight(50);
    view->setContentOffset({-9000, 9000});
    EXPECT_EQ(offset(), (Vec2{-2630, 50}));
    view->relocateContainer(false);
    EXPECT_EQ(offset(), (Vec2{-2630, 0})); // only the axis that scrolls

    view->setContentSize({100, 300});
    view->setContentOffset({70, 0});
    EXPECT_EQ(offset(), (Vec2{0, 200}));
}

TEST_F(ScrollView, ADragStartsPastTheThresholdAlongItsDirection) {
    touchDown({300, 350});
    touchMove({400, 356});
    EXPECT_FALSE(view->isScrolling());
    touchMove({400, 358});
    EXPECT_TRUE(view->isScrolling());
    EXPECT_EQ(offset(), (Vec2{-1000, -2500}));
    touchMove({300, 388});
    EXPECT_EQ(offset(), (Vec2{-1000, -2470}));
    touchMove({300, 700}); // outside
    EXPECT_EQ(offset(), (Vec2{-1000, -2470}));
    touchMove({300, 590});
    EXPECT_EQ(offset(), (Vec2{-1000, -2580}));
}

TEST_F(ScrollView, AFlingTravelsTheCurvesDistanceForItsSpeed) {
    view->setDirection(KeloScrollView::kBoth);
    const struct {
        Vec2 move;
        double secondsApart;
        Vec2 speed;
    } cases[] = {{{0, 40}, 0.016, {0, 2500}}, {{-32, 16}, 0.016, {-2000, 1000}}, {{0, -10}, 0, {0, -4000}}};
    for (const auto& [move, secondsApart, speed] : cases) {
        clock::set(1000.0005);
        view->setContentOffset({-1000, -2500});
        touchUp(swipe(move, secondsApart));
        const Vec2 released = offset();
        EXPECT_EQ(released, (Vec2{-1000, -2500} + move * 4));

        const auto travel = [](float v, float seconds) {
            const float left = std::sqrt(std::abs(v) / 2000), later = std::max(0.f, left - seconds);
            return std::copysign(666.6667f * (left * left * left - later * later * later), v);
        };
        wait(0.25f);
        EXPECT_NEAR(offset().y - released.y, travel(speed.y, 0.25f), 0.05);
        heard.clear();
        wait(2);
        // It ends with its first step of less than a point, a little short of the curve's end.
        EXPECT_NEAR(offset().x - released.x, travel(speed.x, 2), 3.5);
        EXPECT_NEAR(offset().y - released.y, travel(speed.y, 2), 3.5);
        EXPECT_EQ(std::ranges::count(heard, 'Y'), 1);
    }
}

TEST_F(ScrollView, AFlingStopsAtABoundOrBouncesBackFromItsMargin) {
    for (const float margin : {0, 250}) {
        view->setTailBounceHeight(margin);
        view->setContentOffset({0, -200});
        touchUp(swipe({0, 40}, 0.016));
        float furthest = -200;
        for (int frame = 0; frame < 120; ++frame, step())
            furthest = std::max(furthest, offset().y);
        EXPECT_EQ(offset().y, 0);
        EXPECT_EQ(heard.back(), 'Y');
        // Past the end the speed is damped, so the margin is not used up.
        EXPECT_NEAR(furthest, margin == 0 ? 0 : 165, margin == 0 ? 0 : 25);
    }

    view->setHeadBounceWidth(100);
    view->setContentOffset({100, 0});
    view->checkAndDoUnOverScroll();
    step(10);
    const float left = std::cbrt(100 / 666.6667f) - 10 * kFrameTime;
    EXPECT_NEAR(offset().x, 666.6667f * left * left * left, 0.05);
    wait(1);
    EXPECT_EQ(offset().x, 0);
    EXPECT_EQ(heard.back(), 'X');
}

TEST_F(ScrollView, ATapStopsAFlingAndReportsBothAxesFinished) {
    touchUp(swipe({0, 40}, 0.016));
    step(3);
    const Vec2 caught = offset();
    heard.clear();
    tap({300, 350});
    wait(1);
    EXPECT_EQ(offset(), caught);
    EXPECT_EQ(heard, "sYsX");
}

TEST_F(ScrollView, AnAnimatedOffsetIsNotClampedAndReportsOnTheWay) {
    view->setContentOffset({0, 300}, true);
    wait(0.5f);
    EXPECT_EQ(offset(), (Vec2{0, 300}));
    EXPECT_NEAR(heard.size(), 9, 1);

    view->setContentOffsetInDuration({0, -300}, 1);
    wait(0.5f);
    view->stopScrollAnimation();
    heard.clear();
    wait(1);
    EXPECT_NEAR(offset().y, 0, 0.1);
    EXPECT_EQ(heard, "");
}

TEST_F(ScrollView, PausingHoldsTheContentsActionsUntilItResumes) {
    Node* item = create<Node>();
    view->add(item);
    item->run(act::moveTo(0.1f, {50, 0}));
    view->setContentOffset({0, 0}, true);
    view->pause();
    wait(0.5f);
    EXPECT_EQ(offset(), (Vec2{-1000, -2500}));
    EXPECT_EQ(item->position(), Vec2{});
    view->resume();
    wait(0.5f);
    EXPECT_EQ(offset(), Vec2{});
    EXPECT_EQ(item->position(), (Vec2{50, 0}));
}

TEST_F(ScrollView, APinchZoomsAboutItsMiddleWithinTheBounds) {
    const Vec2 held = view->getContainer()->toLocal({250, 300});
    touchDown({200, 300}, 0);
    touchDown({300, 300}, 1);
    touchMove({400, 300}, 1);
    EXPECT_NEAR(view->getZoomScale(), 2, 1e-3);
    EXPECT_LT((view->getContainer()->toWorld(held) - Vec2{250, 300}).length(), 0.01);
    EXPECT_EQ(heard, "zs");
    touchMove({630, 300}, 1);
    EXPECT_EQ(view->getZoomScale(), 3);

    view->setZoomScale(0.1f, true);
    wait(0.3f);
    EXPECT_EQ(view->getZoomScale(), 0.5f);
}

TEST_F(ScrollView, APinchFromOnePointStartsOnceTheFingersHaveParted) {
    touchDown({200, 300}, 0);
    touchDown({200, 300}, 1);
    touchMove({200, 300}, 1);
    touchMove({240, 300}, 1);
    EXPECT_EQ(view->getZoomScale(), 1);
    touchMove({260, 300}, 1);
    EXPECT_NEAR(view->getZoomScale(), 1.5, 1e-3);
}

TEST_F(ScrollView, ATouchThatWasCutShortDoesNotBlockLaterOnes) {
    const std::pair<std::function<void()>, std::function<void()>> interruptions[] = {
        {[&] { view->setVisible(false); }, [&] { view->setVisible(true); }},
        {[&] { view->detach(); }, [&] { m_scene->add(view); }},
        {[&] { view->setTouchEnabled(false); }, [&] { view->setTouchEnabled(true); }},
        {[&] { view->setTouchPriority(5); }, [] {}},
    };
    for (const auto& [interrupt, restore] : interruptions) {
        const float before = offset().y;
        const Vec2 end = swipe({0, 10}, 1);
        EXPECT_EQ(offset().y, before + 40);
        interrupt();
        touchUp(end);
        restore();
        EXPECT_FALSE(view->isScrolling());
    }
}

TEST_F(ScrollView, ContentOutOfSightIsNeitherDrawnNorPressed) {
    view->setContentOffset({0, 0});
    int presses = 0;
    auto* button = create<Button>(create<ColorLayer>(kRed, Size{100, 100}), "onPress", [&](Node*) { ++presses; });
    view->add(button);
    button->setPosition({0, 450});
    // A nested view that lies wholly outside the outer one.
    auto* inner = KeloScrollView::create({100, 100}, create<ColorLayer>(kRed, Size{900, 900}));
    inner->setPosition({-300, 0});
    view->add(inner);
    for (int i = 0; i < 50; ++i) {
        auto* row = create<ColorLayer>(kRed, Size{400, 50});
        row->setY(600 + 50 * i);
        view->add(row);
    }

    const long quads = Renderer::shared().statistics().quads;
    render();
    EXPECT_EQ(Renderer::shared().statistics().quads - quads, 1);
    EXPECT_EQ(pixel(150, 599), kRed);
    EXPECT_EQ(pixel(150, 600), kBlack);
    EXPECT_EQ(pixel(300, 150), kBlack);
    tap({150, 620});
    EXPECT_EQ(presses, 0);
    tap({150, 580});
    EXPECT_EQ(presses, 1);

    view->setClippingToBounds(false);
    render();
    EXPECT_EQ(pixel(150, 620), kRed);
}

TEST_F(ScrollView, ALayoutGivesItsSizeAndContainerButNotItsDirection) {
    m_folder.write("map.lyti", R"({"size": [1370, 960]})");
    auto* made = dynamic_cast<KeloScrollView*>(buildLayout(R"({"type": "KeloScrollView", "contentSize": [640, 300],
        "container": "map.lyti", "scale": 2, "direction": 0, "bounces": true, "clipsToBounds": false})"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getViewRect().size(), (Size{1280, 600}));
    EXPECT_EQ(made->minContainerOffset(), (Vec2{-730, -660}));
    EXPECT_EQ(made->getDirection(), KeloScrollView::kVertical);
    EXPECT_TRUE(made->hasClippingArea());
    EXPECT_EQ(m_log, std::vector<std::string>());
}
