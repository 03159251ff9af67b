/*
 * These tests drive the helpers of KeloUtil against live engine objects: an application object,
 * the clock, node trees built from layout text, and rendered pixels. The plain tests call static
 * helpers whose state, such as the language override and the manual clock, outlives a single call,
 * so the order of the steps inside a test matters. Those on EngineFixture build or load nodes, add
 * them to its scene where they must run or be drawn, and then let time pass or render before they
 * check the result.
 */
#include "framework/KeloUtil.h"

#include "engine/core/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// The language is whatever number the test puts into index, cast without a check, so values with
// no matching enumerator, such as -1, can be tried as well.
struct SpeakingApp : Application {
    Language language() const override { return static_cast<Language>(index); }
    std::vector<std::string> preferredLanguages() const override {
        return {"pt-BR", "th-TH", "zh-Hant-TW", "FR-fr", "e", "--"};
    }
    bool onLaunch() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    bool isGameWidgetMode() const override { return true; }
    void setKey2Str(const std::string&, const std::string&) override {}
    std::string getKey2Str(const std::string&, const std::string&) const override { return {}; }
    void setEnvJson(const std::string&) override {}
    void setSafeArea(const Rect&) override {}
    Rect getSafeArea() const override { return {}; }
    void setWideView(bool) override {}
    bool isWideView() const override { return false; }

    int index = 0;
};

using KeloUtilNodes = EngineFixture;

} // namespace

TEST(KeloUtil, LanguageFollowsTheApplicationUnlessOverridden) {
    SpeakingApp app;
    for (const auto& [index, code] : {std::pair{8, "ko"}, {13, "th"}, {16, "vi"}, {17, "en"}, {-1, "en"}}) {
        app.index = index;
        EXPECT_EQ(KeloUtil::getCurrentLanguageCode(), code);
    }
    // An override wins over the application. After the second call the application answers again:
    // the loop left index at -1, which gives "en".
    KeloUtil::setCurrentLanguageCode("xx");
    EXPECT_EQ(KeloUtil::getCurrentLanguageCode(), "xx");
    KeloUtil::setCurrentLanguageCode("");
    EXPECT_EQ(KeloUtil::getCurrentLanguageCode(), "en");

    // Six entries go in and six come out, in the same order. "th-TH", "FR-fr" and "--" each turn
    // into "en-US", while "e" passes through unchanged, and duplicates stay.
    EXPECT_THAT(KeloUtil::getPreferredLanguageAndRegions(),
                ElementsAre("pt-BR", "en-US", "zh-Hant-TW", "en-US", "e", "en-US"));
    EXPECT_TRUE(KeloUtil::isTranditionalChinese("ZH-Hant", "TW"));
    EXPECT_FALSE(KeloUtil::isTranditionalChinese("zh", "hkg"));
    EXPECT_FALSE(KeloUtil::isTranditionalChinese("en", "hk"));
}

TEST(KeloUtil, PricesGetPlainCurrencySigns) {
    // The small and the full-width dollar both become "$". The written-out 원 and the stray byte
    // 0xFF, which is not valid UTF-8, must come through untouched.
    EXPECT_EQ(KeloUtil::getSafePriceString("﹩＄￠￡￥1200￦원€\xFF"), "$$¢£¥1200₩원€\xFF");
}

TEST(KeloUtil, ChanceComesFromTheClock) {
    clock::setManual(true);
    // A quarter of a second is exact in binary, so the counts below are exact too. In microseconds
    // the time is 1'700'000'000'250'000; its remainder by 1'000'000 is 250'000. A limit of 0 must
    // not divide: the whole count is narrowed to int.
    clock::set(1'700'000'000.25);
    EXPECT_EQ(KeloUtil::getMillisecondNow(), 1'700'000'000'250);
    EXPECT_EQ(KeloUtil::random_int_from_time(1'000'000), 250'000);
    EXPECT_EQ(KeloUtil::random_int_from_time(0), static_cast<int>(1'700'000'000'250'000));

    // Worked out apart from this code, for that seed.
    for (const double word : {3409232718.0, 1270725616.0, 58071578.0})
        EXPECT_EQ(KeloUtil::random_raw(0x1p32), word);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // The limit of 10 is itself excluded. With 500 draws the chance of missing a given digit
        // is 0.9 to the power 500, about 1e-23, so the check on the full set does not fail by bad
        // luck.
        seen.insert(KeloUtil::random_int(10));
        EXPECT_NEAR(KeloUtil::random(-3, -1), -2, 1);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(KeloUtilNodes, SearchesGoDepthFirstToTheGivenDepth) {
    // The root and two layers carry both kinds of tag. One layer sits below an untagged first
    // child and the other is the second child, so depth-first and breadth-first searches would
    // give different answers.
    Node* root = buildLayout(R"({"tag": 7, "extTags": "x", "children": [
        {"children": [{"type": "Layer", "tag": 7, "extTags": "x"}]}, {"type": "Layer", "tag": 7, "extTags": "x"}]})");
    auto* grandchild = static_cast<Layer*>(root->children()[0]->children()[0].get());
    auto* second = static_cast<Layer*>(root->children()[1].get());
    // The last argument tells whether the start node itself counts. Without it, the search reaches
    // the grandchild before the root's second child.
    EXPECT_EQ(KeloUtil::findFirstChildByTag(root, "x", true), root);
    EXPECT_EQ(KeloUtil::findFirstChildByTag(root, 7, false), grandchild);
    EXPECT_EQ(KeloUtil::findFirstChildByTag(nullptr, 7, true), nullptr);

    KeloUtil::Nodes found;
    // Both calls append to the same list. The first adds the root and both layers; the second, one
    // level deep and without the root, adds only the second layer, which therefore appears twice.
    KeloUtil::findAllChildsByTag(root, "x", found);
    KeloUtil::findAllChildsByTag(root, 7, found, 1, false);
    EXPECT_THAT(found, ElementsAre(root, grandchild, second, second));

    grandchild->setTouchEnabled(true);
    second->setKeypadEnabled(true);
    EXPECT_THAT(KeloUtil::findAllTouchEnable(root, true), ElementsAre(grandchild));
    EXPECT_THAT(KeloUtil::findAllKeyPadEnable(root, true), ElementsAre(second));
    EXPECT_THAT(KeloUtil::findAllKeyPadEnable(second, false), ElementsAre());
}

TEST_F(KeloUtilNodes, LoadsALayoutAndStartsItsTimelinesByName) {
    m_folder.write("half.lyti", R"({"size": ["50%", "50%"], "anim": {"turn": {"rotation": [[0, 0], [0.1, 90]]}}})");
    Node* root = KeloUtil::loadLayout("half.lyti", nullptr, {100, 40});
    // Half of 100 by 40 is 50 by 20, whose centre is 25, 10.
    EXPECT_EQ(KeloUtil::getCenterOfContentSize(root), (Vec2{25, 10}));
    m_scene->add(root);
    EXPECT_FALSE(KeloUtil::runAnimationForSequenceName(root, "unknown"));
    EXPECT_FALSE(KeloUtil::runAnimationForSequenceName(nullptr, "turn"));
    EXPECT_TRUE(KeloUtil::runAnimationForSequenceName(root, "turn"));
    // The timeline ends after 0.1 seconds, so this wait runs past its end and shows that the last
    // value is held.
    wait(0.2f);
    EXPECT_EQ(root->rotation(), 90);
}

TEST_F(KeloUtilNodes, AResizedSpriteStandsUpright) {
    const Color red = Color::hex(0xFF0000), blue = Color::hex(0x0000FF);
    // The picture is one pixel wide and four high, with the red rows first. They must land at the
    // larger y; an upside-down copy would swap the two colours checked below.
    writePicture("flag.png", {{red}, {red}, {blue}, {blue}});
    const Ref<Sprite> resized = KeloUtil::newResizedSprite(Sprite::fromFile("flag.png"), 60, 80);
    EXPECT_EQ(resized->size(), (Size{60, 80}));
    resized->setPosition({30, 40});
    m_scene->add(resized);
    render();
    EXPECT_TRUE(near(pixel(55, 70), red));
    EXPECT_TRUE(near(pixel(5, 10), blue));
    // A width of 0 yields null instead of an empty sprite.
    EXPECT_EQ(KeloUtil::newResizedSprite(resized, 0, 80), nullptr);
}
