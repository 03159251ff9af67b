/*
 * Checks gauges and masked pictures by the pixels they leave on the black stage. `redArea` renders
 * a frame and measures the box around what is red. The picture in `addGauge` reaches 50 points
 * beyond its gauge on each side, so a missing crop shows up as a box that is too large. Tests of
 * timed gauges run frames first, because rendering lets no time pass.
 */
#include "Classes/widgets/Bar.h"
#include "Classes/widgets/BreakLine.h"
#include "Classes/widgets/CoolDownTimer.h"
#include "Classes/widgets/CroppedImage.h"
#include "Classes/widgets/StartButtonEffect.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Gauges : public EngineFixture {
protected:
    /// A gauge of 100 x 100 at (200, 300) whose red picture overflows it on every side.
    template <class T>
    T* addGauge() {
        T* gauge = create<T>();
        gauge->setSize({100, 100});
        gauge->setPosition({200, 300});
        auto* picture = create<ColorLayer>(kRed, Size{200, 200});
        picture->setPosition({-50, -50});
        gauge->add(picture);
        m_scene->add(gauge);
        return gauge;
    }

    /// The box around the red pixels of a new frame.
    Rect redArea() {
        render();
        // The bounds start inside out, so the first red pixel sets all four. If there is none,
        // `right` stays 0 and the result is an empty box.
        float left = 640, right = 0, bottom = 960, top = 0;
        for (float y = 0; y < 960; ++y)
            for (float x = 0; x < 640; ++x)
                if (pixel(x + 0.5f, y + 0.5f).r > 128) {
                    // The far edges are one past the pixel: a single red pixel at x 200 gives left
                    // 200 and right 201, so a width of 1.
                    left = std::min(left, x), right = std::max(right, x + 1);
                    bottom = std::min(bottom, y), top = std::max(top, y + 1);
                }
        return right > 0 ? Rect{left, bottom, right - left, top - bottom} : Rect{};
    }

    Sprite* picture(const std::string& name, int width, int height, Color color) {
        writePicture(name, width, height, color);
        return Sprite::fromFile(name);
    }
};

TEST_F(Gauges, BarShowsItsShareAndNothingForARatioWithoutMaximum) {
    // A quarter of 100 points is 25, growing from the left; a vertical bar grows from the bottom.
    // A finite ratio above 1 fills the gauge and no more, while negative, NaN and infinite ratios
    // show nothing.
    const struct {
        int direction;
        float ratio;
        Rect shown;
    } cases[] = {
        {Bar::kHorizontal, 0.25f, {200, 300, 25, 100}},
        {Bar::kVertical, 0.5f, {200, 300, 100, 50}},
        {Bar::kVertical, 3, {200, 300, 100, 100}},
        {Bar::kVertical, 0, {}},
        {Bar::kHorizontal, -1, {}},
        {Bar::kHorizontal, gaugeRatio(5, 0), {}},
        {Bar::kHorizontal, NAN, {}},
        {Bar::kHorizontal, INFINITY, {}},
    };
    Bar* bar = addGauge<Bar>();
    for (const auto& [direction, ratio, shown] : cases) {
        bar->setDirection(direction);
        bar->updateRatio(ratio, ratio, false, 0);
        EXPECT_EQ(redArea(), shown) << ratio;
    }
}

TEST_F(Gauges, BarFollowsItsAncestors) {
    addGauge<Bar>()->updateRatio(0.5f, 0.5f, false, 0);
    // The crop has to move with the scene: the corner goes from (200, 300) to (240, 400), and half
    // of the width stays visible.
    m_scene->setPosition({40, 100});
    EXPECT_EQ(redArea(), (Rect{240, 400, 50, 100}));
}

TEST_F(Gauges, AnimatedBarStepsEachFrameAndRestsAtItsTarget) {
    Bar* bar = addGauge<Bar>();
    const auto expectSteps = [&](std::vector<float> ratios) {
        for (float ratio : ratios) {
            step();
            EXPECT_NEAR(bar->getCurrentScale(), ratio, 1e-5);
        }
    };
    // The last argument is the step per frame. From 1 the bar goes to 0.7 and 0.4; another 0.3
    // would pass the target, so it stops at 0.2. Upwards, 0.45 and 0.7 are followed by 0.8 instead
    // of 0.95.
    bar->updateRatio(1, 0.2f, true, 0.3f);
    expectSteps({0.7f, 0.4f, 0.2f, 0.2f});
    bar->updateRatio(0.2f, 0.8f, true, 0.25f);
    expectSteps({0.45f, 0.7f, 0.8f, 0.8f});
}

TEST_F(Gauges, CrackGrowsFromTheTop) {
    auto* line = addGauge<BreakLine>();
    EXPECT_EQ(redArea(), Rect{});
    line->ratio = 0.25f;
    // The gauge's top edge is at y 400, so a quarter of its height starts at 375.
    EXPECT_EQ(redArea(), (Rect{200, 375, 100, 25}));
}

TEST_F(Gauges, CoolDownFillsInWholeSecondsWrapsAndStops) {
    auto* timer = addGauge<CoolDownTimer>();
    EXPECT_EQ(redArea(), Rect{});
    // The fraction is dropped, giving rounds of 3 seconds. After 3.1 seconds a new round has run
    // for 0.1, which leaves 2.9.
    timer->setCoolTime(3.9f);
    wait(2);
    EXPECT_NEAR(redArea().height, 54, 1);
    wait(1.1f);
    EXPECT_NEAR(timer->getRemainingTime(), 2.9f, 0.03f);
    timer->stop();
    wait(1);
    EXPECT_NEAR(timer->getRemainingTime(), 2.9f, 0.03f);
    // A negative time counts as zero, and the 0.1 seconds already run are kept, so 0 - 0.1
    // remains.
    timer->setCoolTime(-1e30f);
    EXPECT_NEAR(timer->getRemainingTime(), -0.1f, 0.03f);
}

TEST_F(Gauges, CutInBandKeepsItsHeightWhenScaled) {
    auto* cutIn = create<CroppedImage>();
    cutIn->setValue(picture("monster.png", 100, 200, kRed), 2, -50);
    cutIn->setScale(2);
    cutIn->setPosition({300, 400});
    m_scene->add(cutIn);
    EXPECT_EQ(redArea(), (Rect{200, 364, 200, 186}));
}

TEST_F(Gauges, MaskShowsTheImageWhereItIsOpaque) {
    // The mask's position is relative to the masked sprite: its centre lands on (330, 410), so its
    // 20 x 10 pixels cover x 320 to 340 and y 405 to 415. The colour check shows that the mask
    // lends its opacity but not its own colour.
    Sprite* mask = picture("mask.png", 20, 10, Color{});
    mask->setPosition({30, 10});
    MaskSprite* masked = MaskSprite::create(picture("image.png", 100, 60, kRed), mask);
    masked->setPosition({300, 400});
    m_scene->add(masked);
    EXPECT_EQ(redArea(), (Rect{320, 405, 20, 10}));
    EXPECT_TRUE(near(pixel(330, 410), kRed));
}

TEST_F(Gauges, ShineSweepsOverTheButtonAndStartsAgain) {
    auto* shine =
        create<StartButtonEffect>(picture("button.png", 100, 60, kRed), picture("shine.png", 20, 20, Color{}));
    shine->setPosition({300, 400});
    m_scene->add(shine);
    step(3);
    const Rect first = redArea();
    EXPECT_EQ(first.size(), (Size{20, 20}));
    // Each call of `redArea` draws a frame, and the shine moves 10 points per frame even when no
    // time passes.
    EXPECT_EQ(redArea().x, first.x + 10);
    step(14);
    // After 14 steps and this render, a shine that never restarted would be at `first.x + 160`,
    // beyond the button's width of 100.
    EXPECT_LE(redArea().x, first.x + 10);
    EXPECT_GT(redArea().width, 0);
}

} // namespace
