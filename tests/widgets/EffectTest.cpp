/*
 * Checks how effects end and how a coin flies, by running frames and then looking at the stage.
 * `addEffect` builds an effect from layout text and makes the fixture its delegate, so `m_ends`
 * counts the ends reported. The coin test has no delegate: it fixes the random numbers and updates
 * the coin manager by hand before each frame.
 */
#include "Classes/widgets/Effect.h"
#include "Classes/widgets/GoldEffectManager.h"
#include "Classes/widgets/HitEffect.h"
#include "Classes/widgets/WidgetLoaders.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Effects : public EngineFixture, public HitEffectDelegate {
protected:
    /// An effect on the stage whose timeline takes half a second.
    template <class T>
    Ref<T> addEffect(const std::string& type) {
        // The loaders must be registered before `buildLayout` meets the type name.
        registerWidgetLoaders();
        const Ref<T> effect = dynamic_cast<T*>(buildLayout(
            R"({"type": ")" + type + R"(", "anim": {"Default Timeline": {"rotation": [[0, 0], [0.5, 90]]}}})"));
        effect->delegate = this;
        m_scene->add(effect);
        return effect;
    }
    void hitAnimationEnded(Node* /*effect*/) override { ++m_ends; }

    int m_ends = 0;
};

TEST_F(Effects, EffectReportsItsStretchedEndAndRemovesItself) {
    const auto effect = addEffect<Effect>("Effect");
    // A stretch of 2 makes the half-second timeline last one second: nothing is reported at 0.9
    // seconds, one end by 1.1. The held reference keeps the effect readable after it has left the
    // stage.
    effect->setStretch(2);
    wait(0.9f);
    EXPECT_EQ(m_ends, 0);
    wait(0.2f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(Effects, KeptEffectHidesAndPlaysAgain) {
    const auto effect = addEffect<Effect>("Effect");
    effect->removeOnCompletion = false;
    wait(0.6f);
    EXPECT_FALSE(effect->isVisible());
    // The first run began without this call, so the two runs make two ends.
    effect->startAnimation();
    EXPECT_TRUE(effect->isVisible());
    wait(0.6f);
    EXPECT_EQ(m_ends, 2);
}

TEST_F(Effects, HitEffectStaysForItsDelegateAndFlipsOnlySprites) {
    const auto hit = addEffect<HitEffect>("HitEffect");
    const Ref<Node> sprite = create<Sprite>(), group = create<Node>();
    hit->add(sprite);
    hit->add(group);
    hit->flipX();
    wait(0.6f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_TRUE(hit->isOnStage() && hit->isVisible());
    EXPECT_EQ((Vec2{sprite->scaleX(), sprite->scaleY()}), (Vec2{-1, 1}));
    EXPECT_EQ(group->scaleX(), 1);
}

TEST_F(Effects, CoinDriftsThenFallsStraightAndIsRemoved) {
    useShippedResources();
    random::setSource([] { return 0u; }); // 20 to the left, 100 up
    GoldEffectManager coins;
    coins.addGold(m_scene, {300, 600});
    const Ref<Node> coin = m_scene->children().at(0);
    const auto fly = [&](int frames) {
        for (; frames > 0; --frames) {
            coins.update(kFrameTime);
            step();
        }
        return coin->position();
    };

    // The first frame covers a fifth of the way: 4 of 20 to the left and 20 of 100 up.
    EXPECT_LT((fly(1) - Vec2{296, 620}).length(), 0.01f);
    const float rest = fly(17).x;
    EXPECT_NEAR(rest, 264.6f, 0.1f);
    // From frame 18 on, x must stay exactly the same while the coin falls below y 100. The last 9
    // frames move it no further and take it off the stage; the reference in `coin` keeps its
    // position readable.
    const Vec2 end = fly(11);
    EXPECT_EQ(end.x, rest);
    EXPECT_LT(end.y, 100);
    EXPECT_TRUE(coin->isOnStage());
    EXPECT_EQ(fly(9), end);
    EXPECT_FALSE(coin->isOnStage());
}

} // namespace
