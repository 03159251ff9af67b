/*
 * Checks how one screen replaces another: which layer counts as running, who receives the back key
 * and what is freed on leaving. `countingScene` is the factory handed to `screens::go`, and its
 * layer counts the back presses it gets. A change takes effect only as frames run, so the tests
 * step before they ask for the running layer. The environment test needs no engine fixture and
 * feeds JSON straight to the shell.
 */
#include "Classes/app/AppShell.h"
#include "Classes/app/BaseLayer.h"
#include "Classes/app/BaseScene.h"
#include "Classes/app/Screens.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The using-declaration makes the base's transition flag readable from the tests.
struct CountingLayer : BaseLayer {
    void onBackBtnClicked() override { ++backs; }
    using BaseLayer::m_transitionFinished;
    int backs = 0;
};

Scene* countingScene() {
    Scene* scene = create<BaseScene>();
    scene->add(create<CountingLayer>());
    return scene;
}

// Returns a counted reference, so a layer's counter can still be read after its scene has been
// replaced.
Ref<CountingLayer> runningLayer() {
    return dynamic_cast<CountingLayer*>(BaseLayer::getRunningLayer());
}

using Screens = EngineFixture;

TEST_F(Screens, TheEnteringLayerTakesOverAndTheBackKeyGoesToTheTopOnce) {
    screens::go(countingScene, screens::Transition::None);
    step();
    const auto first = runningLayer();
    screens::go(countingScene);
    step(2);
    const auto second = runningLayer();
    ASSERT_NE(first, second);
    // Two frames into the default transition the new layer is already the running one, though the
    // transition is still under way.
    EXPECT_FALSE(second->m_transitionFinished);
    wait(0.3f);
    EXPECT_TRUE(second->m_transitionFinished);
    EXPECT_EQ(runningLayer(), second);

    CountingLayer popup;
    BackBtnManager::Inst()->pushHandler(&popup);
    // Pushing the same handler twice counts once, so a single pop gives the key back to the layer.
    // The first press goes to the popup and the second to `second`.
    BackBtnManager::Inst()->pushHandler(&popup);
    pressBack();
    BackBtnManager::Inst()->popHandler(&popup);
    pressBack();
    EXPECT_EQ(std::tuple(first->backs, second->backs, popup.backs), std::tuple(0, 1, 1));

    // A plain scene has no `BaseLayer`, so neither a running layer nor a back handler may remain,
    // and `process` must cope with having none.
    Director::shared().changeScene(create<Scene>());
    step();
    EXPECT_EQ(BaseLayer::getRunningLayer(), nullptr);
    EXPECT_EQ(BackBtnManager::Inst()->getCurrHandler(), nullptr);
    BackBtnManager::Inst()->process();
}

TEST_F(Screens, LeavingFreesTheScreensAtlases) {
    useShippedResources();
    screens::go(countingScene, screens::Transition::None);
    step();
    FrameCache::shared().loadSheet("lytResources/ui001.plist");
    runningLayer()->add(Sprite::fromFrame("equip_icon_money.png"));
    // Without this check the test would also pass if the atlas had never been loaded.
    ASSERT_TRUE(TextureCache::shared().contains("lytResources/ui001.png"));
    screens::go(countingScene);
    // Gives the default transition time to end, so that the old screen is gone.
    wait(0.4f);
    EXPECT_FALSE(TextureCache::shared().contains("lytResources/ui001.png"));
}

TEST_F(Screens, AnUnreadableLayoutGivesAnEmptyScene) {
    struct Broken : BaseScene {
        Broken() { m_layoutPath = "ui/missing.lyti"; }
    };
    const Broken* scene = create<Broken>();
    ASSERT_NE(scene, nullptr);
    // The scene itself is still created; only its base node is null.
    EXPECT_EQ(scene->getBaseNode(), nullptr);
}

TEST(Environment, MembersAreStoredAsTextsAndLaterOnesOverwrite) {
    AppShell app;
    // The texts are applied in order. The first shows that comments are accepted and that numbers
    // and arrays are kept as text; the second overwrites `a` and leaves `b` alone. The third lacks
    // its closing brace and the fourth is no object, so `a` stays "3".
    for (const char* json :
         {R"({"a": "1", /* kept */ "b": 2, "c": [true]})", R"({"a": "3"})", R"({"a": "4")", "[1]"})
        app.setEnvJson(json);
    for (const auto& [key, text] : {std::pair{"a", "3"}, {"b", "2"}, {"c", "[true]"}, {"d", "absent"}})
        EXPECT_EQ(app.getKey2Str(key, "absent"), text);
}

} // namespace
