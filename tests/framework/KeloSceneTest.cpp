#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "framework/KeloPopupScene.h"
#include "framework/KeloTransition_CrossFade.h"
#include "tests/framework/ScriptedScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A card of 300 x 300 with a plain badge sticking out on top, a touchable gem inside, and a cover over one corner.
constexpr const char* kCard = R"~({"children": [
    {"size": [300, 300], "member": "@tag(card); onClick(card, 1); onFling(card); onTouchDown(card)", "children": [
        {"size": [50, 50], "pos": [0, 300]},
        {"size": [50, 50], "pos": [100, 100], "member": "@onClick(gem)"},
        {"size": [300, 300], "visible": false, "member": "@onClick(hidden)"}]},
    {"size": [50, 50], "pos": [250, 250], "member": "@onClick(cover)"}]})~";

} // namespace

TEST_F(ScriptedScene, FitsLayoutsOfEachScreenModeAndKeepsOnlyTheLatest) {
    const struct {
        int mode;
        Rect bounds;
    } cases[] = {{KeloScene::k1366x768, {-363, 0, 1366, 768}},
                 {KeloScene::k1024x768, {0, 144, 640, 480}},
                 {KeloScene::k768x1366, {0, -203, 768, 1366}},
                 {KeloScene::k768x1024, {24, 0, 720, 960}},
                 {9, {0, 0, 640, 960}}};
    const std::string file = write(R"({"size": ["100%", "100%"], "anchor": [0.5, 0.5]})");
    run("{}");
    for (const auto& [mode, bounds] : cases) {
        ASSERT_TRUE(scene->setMainLayoutFile(file, mode));
        EXPECT_EQ(tagged(KeloScene::kRootTag)->worldBounds(), bounds) << mode;
        ASSERT_EQ(scene->children().size(), 1u);
        EXPECT_TRUE(scene->children().front()->hasClippingArea());
    }
    EXPECT_EQ(KeloScene::create("missing.lyti", 0), nullptr);
}

TEST_F(ScriptedScene, TheTopmostInnermostTouchableNodeGetsTheTouch) {
    run(kCard);
    tap({25, 325});
    EXPECT_THAT(scene->take(), ElementsAre("down card", "click card 1", "fling card"));
    tap({125, 125});
    tap({275, 275});
    tap({500, 500});
    EXPECT_THAT(scene->take(), ElementsAre("click gem", "click cover"));

    Node* plain = scene->addLayoutFile(write(R"({"size": [50, 50], "pos": [480, 480]})"), 0);
    scene->registerClickEvent(plain, "from, code");
    tap({500, 500});
    EXPECT_THAT(scene->take(), ElementsAre("click from code"));
}

TEST_F(ScriptedScene, AClickEndsNearItsStartOnTheSameNode) {
    run(kCard);
    for (const auto& [end, clicks] : {std::pair{Vec2{64, 125}, true}, {{60, 125}, false}, {{105, 125}, false}}) {
        touchDown({90, 125});
        touchMove(end);
        touchUp(end);
        EXPECT_EQ(scene->take().size(), clicks ? 3u : 2u);
    }
    EXPECT_EQ(scene->phases, "012012012");
}

TEST_F(ScriptedScene, ASecondFingerNeedsMultiTouch) {
    run(kCard);
    for (const bool multi : {false, true}) {
        scene->setMultiTouchEnabled(multi);
        touchDown({125, 125}, 0);
        touchDown({275, 275}, 1);
        touchUp({275, 275}, 1);
        touchUp({125, 125}, 0);
    }
    EXPECT_THAT(scene->take(), ElementsAre("click gem", "click cover", "click gem"));
}

TEST_F(ScriptedScene, ATouchThatLosesItsNodeOrItsSceneEndsQuietly) {
    run(kCard);
    touchDown({125, 125});
    scene->setTouchEnabled(false);
    touchUp({125, 125});
    scene->setTouchEnabled(true);
    EXPECT_EQ(std::exchange(scene->phases, {}), "03");

    touchDown({125, 125});
    tagged("card")->detach();
    step();
    touchMove({126, 125});
    touchUp({126, 125});
    EXPECT_EQ(scene->phases, "0");
    tap({275, 275});
    EXPECT_THAT(scene->take(), ElementsAre("click cover"));
}

TEST_F(ScriptedScene, APopupSwitchesInputOffAndExactlyThatOnAgain) {
    run(kCard);
    Layer *on = create<Layer>(), *off = create<Layer>();
    on->setTouchEnabled(true);
    on->setKeypadEnabled(true);
    scene->add(on);
    scene->add(off);
    const Ref popup = create<Noting<KeloPopupScene>>();
    popup->setMainLayoutFile(write(R"~({"size": [50, 50], "pos": [400, 400], "member": "@onClick(ok)"})~"), 0);
    popup->showPopup(nullptr, 10);
    popup->showPopup(nullptr, 10);
    EXPECT_FALSE(on->isTouchEnabled() || on->isKeypadEnabled());
    tap({125, 125});
    tap({425, 425});
    EXPECT_THAT(scene->take(), IsEmpty());
    EXPECT_THAT(popup->take(), ElementsAre("click ok"));

    pressBack();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(Director::shared().isExitRequested());
    EXPECT_TRUE(on->isTouchEnabled() && on->isKeypadEnabled());
    EXPECT_FALSE(off->isTouchEnabled() || off->isKeypadEnabled());
    tap({125, 125});
    EXPECT_THAT(scene->take(), ElementsAre("click gem"));

    popup->initWithConfig(false, true);
    popup->showPopup(scene, 10);
    EXPECT_TRUE(on->isTouchEnabled() && !on->isKeypadEnabled());
    popup->closePopup();
    pressBack();
    EXPECT_TRUE(Director::shared().isExitRequested());
}

TEST_F(ScriptedScene, TheCrossFadeFreesTheOldSceneFirstAndBlendsEvenly) {
    writePicture("lytResources/old.png", 640, 480, kRed);
    run(R"({"image": "old.png", "pos": [320, 720]})");
    scene.reset();
    KeloScene* next = KeloScene::create(write(R"({"fill": "#0000ffff"})"), 0);
    Director::shared().changeScene(KeloTransition_CrossFade::create(0.5f, next));
    render();
    EXPECT_FALSE(TextureCache::shared().contains("lytResources/old.png"));
    EXPECT_EQ(pixel(320, 720), kRed);
    wait(0.25f);
    render();
    EXPECT_TRUE(near(pixel(320, 720), Color::hex(0x800080)));
    EXPECT_EQ(pixel(320, 240), kBlue);
    wait(0.3f);
    EXPECT_EQ(Director::shared().runningScene(), next);
    EXPECT_EQ(KeloTransition_CrossFade::create(0.5f, nullptr), nullptr);
}

TEST_F(ScriptedScene, TheCrossFadeEndsAtOnceWithoutItsSnapshots) {
    run(kCard);
    Director::shared().setViewport({0, 0, 640'000, 960'000}); // more than any texture can hold
    Scene* next = create<Scene>();
    Director::shared().changeScene(KeloTransition_CrossFade::create(10, next));
    step(2);
    EXPECT_EQ(Director::shared().runningScene(), next);
    EXPECT_FALSE(scene->isOnStage());
}
