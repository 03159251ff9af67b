/*
 * Draws clip layers, clip nodes and mask sprites and reads back pixels to see what was cut, faded
 * or left alone. The fixture writes a mask picture with three bands of alpha, and show() builds a
 * layout and renders it, so pixels can be read straight away. expectBands() renders again and
 * samples one point in each band and one beside the mask. As every test ends, the destructor
 * checks that no stencil layer is left in use and that nothing was logged.
 */
#include "engine/core/Containers.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Menu.h"
#include "framework/KeloClipLayer.h"
#include "framework/KeloClipNode.h"
#include "framework/KeloMaskSprite.h"
#include "framework/KeloStencil.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// The picture "mask.png" is 90 x 90: an opaque band on top, one of alpha 0.4, and a transparent one.
class Clipping : public EngineFixture {
protected:
    Clipping() {
        std::vector<std::vector<Color>> rows;
        // 102 of 255 is 0.4. Thirty rows of each value follow one another from the top, so on
        // screen the opaque band has the greatest y.
        for (const uint8_t alpha : {255, 102, 0})
            rows.insert(rows.end(), 30, std::vector(90, Color::hex(0xFFFFFF, alpha)));
        writePicture("lytResources/mask.png", rows);
    }
    ~Clipping() override {
        EXPECT_EQ(KeloStencil::g_currentLayer, KeloStencil::kNoLayer);
        // A test that provokes log lines on purpose has to clear m_log before it ends.
        EXPECT_EQ(m_log, std::vector<std::string>());
    }

    template <class T>
    T* show(const std::string& layout) {
        auto* root = dynamic_cast<T*>(buildLayout(layout));
        m_scene->add(root);
        render();
        return root;
    }
    /// Draws, and checks the three bands of a mask at the origin and a point beside it.
    void expectBands(Color opaque, Color faint, Color clear, Color beside) {
        // The mask covers 0 to 90 both ways, so the samples at y = 75, 45 and 15 sit in the middle
        // of their bands and x = 92 lies just past the edge.
        render();
        EXPECT_TRUE(near(pixel(45, 75), opaque));
        EXPECT_TRUE(near(pixel(45, 45), faint));
        EXPECT_TRUE(near(pixel(45, 15), clear));
        EXPECT_TRUE(near(pixel(92, 75), beside));
    }
};

} // namespace

TEST_F(Clipping, AClipLayerCutsToItsTurnedRectangle) {
    auto* layer = show<KeloClipLayer>(R"({"type": "KeloClipLayer", "fill": "#0000ffff", "size": [200, 200],
        "pos": [200, 200], "rotation": 45, "children": [{"fill": "#ff0000ff", "pos": [100, -300]}]})");
    // Turned about its middle at {300, 300}, the square becomes a diamond reaching 141 points each
    // way along the axes. This point is 50 + 50 = 100 away in that measure and inside; the next is
    // 90 + 90 = 180 away and outside.
    EXPECT_EQ(pixel(350, 250), kRed);
    EXPECT_EQ(pixel(390, 210), kBlack); // inside the unturned square only
    // Inside the diamond, but at about x = 29 in the layer's own coordinates, left of the red
    // child that starts at 100. It stays black until the layer paints its own background.
    EXPECT_EQ(pixel(250, 350), kBlack);
    layer->setUseBackgroundColor(true);
    render();
    EXPECT_EQ(pixel(250, 350), kBlue);
    EXPECT_TRUE(layer->checkClipped({201, 10}));
}

TEST_F(Clipping, EightLevelsNestAndTheNinthIsNotDrawn) {
    // Each level reaches far beyond the first to the right, where only the first can cut it.
    Node* parent = m_scene;
    for (int level = 0; level < 9; ++level) {
        auto* layer =
            create<KeloClipLayer>(Color{uint8_t(20 * level + 20), 0, 0}, Size{level ? 600.f : 300.f, 300});
        layer->setUseBackgroundColor(true);
        // Each level is shifted by 10 within its parent, which leaves a strip 10 wide where its
        // own shade of red is on top.
        layer->setPosition({10, 0});
        parent->add(layer);
        parent = layer;
    }
    // Drawn after the nest and outside it, this strip would be missing if the clips were not fully
    // undone.
    m_scene->add(create<ColorLayer>(kGreen, Size{640, 5}));
    render();
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(pixel(10 * level + 15, 100).r, 20 * level + 20);
    // The first level ends at 310. Just inside it the eighth level's 160 is on top; a ninth would
    // have shown 180.
    EXPECT_EQ(pixel(309, 100).r, 160);
    EXPECT_EQ(pixel(311, 100), kBlack);
    EXPECT_EQ(pixel(600, 2), kGreen);
}

TEST_F(Clipping, SiblingClipsLeaveNoMarksAndSpritesAroundThemStillBatch) {
    const auto drawCalls = [&] {
        // The counter keeps running over frames, so the cost of one frame is the difference around
        // it.
        const long before = Renderer::shared().statistics().drawCalls;
        render();
        return Renderer::shared().statistics().drawCalls - before;
    };
    show<Node>(R"({"children": [
        {"type": "KeloClipNode", "children": [{"fill": "#ffffffff", "size": [100, 100]}, {"children": [
            {"type": "KeloClipLayer", "size": [50, 200], "children": [{"fill": "#ff0000ff"}]}]},
            {"fill": "#0000ffff", "pos": [80, 0]}]},
        {"type": "KeloClipNode", "children": [{"fill": "#ffffffff", "size": [50, 50], "pos": [300, 0]},
                                              {"fill": "#00ff00ff"}]}]})");
    EXPECT_EQ(pixel(25, 50), kRed);
    // Inside the 200 high clip layer but above the node's 100 x 100 mask: a nested clip must
    // narrow the outer one and not replace it.
    EXPECT_EQ(pixel(25, 150), kBlack);
    EXPECT_EQ(pixel(60, 50), kBlack);
    EXPECT_EQ(pixel(90, 50), kBlue);
    // The blue child comes after the nested clip, and here it is still cut at 100, so the outer
    // mask is back in force.
    EXPECT_EQ(pixel(110, 50), kBlack);
    EXPECT_EQ(pixel(325, 25), kGreen);

    const long ofClips = drawCalls();
    for (int i = 0; i < 100; ++i)
        m_scene->add(Sprite::fromFile("lytResources/mask.png"), i % 2 ? 1 : -1);
    // The hundred sprites share a picture, half of them behind the clips and half in front, so
    // each half should cost one more draw call.
    EXPECT_EQ(drawCalls(), ofClips + 2);
}

TEST_F(Clipping, AClipNodeMasksByTheAlphaOfItsFirstFrontChild) {
    auto* node = show<KeloClipNode>(R"({"type": "KeloClipNode", "children": [{"fill": "#0000ffff", "z": -1},
        {"children": [{"image": "mask.png", "pos": [45, 45]}]}, {"fill": "#ff0000ff", "z": -5}]})");
    // Blue, added before the mask with a negative z, is drawn uncut as a background. Red is cut
    // because it was added after the mask, although its z is lower still; sorting the children by
    // z would change the picture.
    expectBands(kRed, kRed, kBlue, kBlue);
    findButtons(*m_scene, "onAnything"); // as a script's press does; the order of adding still holds
    expectBands(kRed, kRed, kBlue, kBlue);
    // The faint band's alpha of 0.4 is now below the threshold, so red disappears from it.
    node->setAlphaThreshold(0.5f);
    expectBands(kRed, kBlue, kBlue, kBlue);

    // Taken out, the mask is an ordinary picture again.
    m_scene->add(node->children()[1]);
    // The add above moved the mask out of the node, so index 1 now means the red child.
    node->children()[1]->detach();
    expectBands(Color{}, Color::hex(0x6666FF), kBlue, kBlue);
}

TEST_F(Clipping, AMaskSpriteCutsOrFadesItsChildrenByMode) {
    auto* sprite = show<KeloMaskSprite>(R"({"type": "KeloMaskSprite", "image": "mask.png", "pos": [45, 45],
        "useMask": true, "children": [{"fill": "#ff0000ff"}, {"fill": "#0000ffff", "z": -1}]})");
    expectBands(kRed, kRed, kBlue, kBlue);
    sprite->setUseStencilMask(false);
    // Without the stencil the alpha fades instead of cutting: 0.4 of red over 0.6 of blue gives 66
    // and 99. The stencil had let the faint band through in full.
    expectBands(kRed, Color::hex(0x660099), kBlue, kBlue);

    // Blue has the lower z and sorts first, which leaves red at the back of the list.
    Node* red = sprite->children().back();
    red->setVisible(false);
    sprite->setClearStart(true);
    expectBands(kBlue, kBlue, kBlue, kBlue);
    sprite->setUseMask(false);
    // Unmasked, the sprite shows its own picture: white where opaque, and 0.4 of white over blue
    // in the faint band.
    expectBands(Color{}, Color::hex(0x6666FF), kBlue, kBlue);

    // A single sprite goes through the stencil in any case.
    red->detach();
    writePicture("green.png", 400, 400, kGreen);
    sprite->add(Sprite::fromFile("green.png"));
    expectBands(kGreen, kGreen, kBlue, kBlue);
}

TEST_F(Clipping, SoftMasksNestInAndAroundOtherClipsAndShareTexturesBySize) {
    // The default is a global shared by all tests, so it is switched just around show() and put
    // back right after.
    KeloMaskSprite::g_UseStencilByDefault = false;
    show<Node>(
        R"({"styles": {"soft": {"type": "KeloMaskSprite", "image": "mask.png", "useMask": true, "pos": [45, 45]}},
        "children": [{"type": "KeloClipLayer", "size": [60, 90], "children": [{"style": "soft", "children": [
            {"type": "KeloClipLayer", "pos": [30, 0], "children": [
                {"style": "soft", "pos": [15, 45], "children": [{"fill": "#ff0000ff"}]}]}]}]},
            {"style": "soft", "pos": [245, 45], "children": [{"fill": "#00ff00ff"}]}]})");
    KeloMaskSprite::g_UseStencilByDefault = true;
    EXPECT_EQ(pixel(45, 75), kRed);
    EXPECT_TRUE(near(pixel(45, 45), Color::hex(0x290000))); // 0.4 x 0.4
    // The inner clip layer begins at x = 30 and cuts this point; the next, at 75, is cut by the
    // outer one, which ends at 60.
    EXPECT_EQ(pixel(15, 75), kBlack);
    EXPECT_EQ(pixel(75, 75), kBlack);
    EXPECT_EQ(pixel(245, 75), kGreen);
    // The nested masks need two textures at the same time. The third sprite has the same size and
    // reuses one of them.
    EXPECT_EQ(dynamic_cast<Array&>(*m_scene->userObject(KeloMaskSprite::kTexturePoolKey)).size(), 2u);
}

TEST_F(Clipping, SoftMasksOfOneWholeSizeTakeTurnsWithOneTexture) {
    const auto soft = [&](Size size, Vec2 at) {
        KeloMaskSprite* sprite = KeloMaskSprite::create("lytResources/mask.png");
        sprite->setUseStencilMask(false);
        sprite->setUseMask(true);
        sprite->setSize(size);
        sprite->setPosition(at);
        sprite->add(create<ColorLayer>(kRed, Size{120, 60}));
        m_scene->add(sprite);
        return sprite;
    };
    // Both sizes have the whole part 100 x 50, so the two sprites can share a texture despite
    // their different fractions.
    KeloMaskSprite* first = soft({100.7f, 50.2f}, {100, 100});
    soft({100.2f, 50.9f}, {300, 100});
    render();
    const auto& pool = dynamic_cast<Array&>(*m_scene->userObject(KeloMaskSprite::kTexturePoolKey));
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.at<RenderTexture>(0)->size(), (Size{100, 50}));
    // The second fills the texture only after the first has shown it.
    for (const float x : {100, 300}) {
        // The picture is not stretched to the sprite's size but starts at its lower left corner,
        // at y = 75. Height 115 is thus 40 up, in the faint band, and 85 is 10 up, in the
        // transparent one.
        EXPECT_TRUE(near(pixel(x, 115), Color::hex(0x660000))) << x;
        EXPECT_EQ(pixel(x, 85), kBlack) << x;
    }

    // A new size alone is no reason to change textures.
    first->setSize({60, 30});
    render();
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(Clipping, MaskSpritesNeedTheirPicture) {
    EXPECT_EQ(KeloMaskSprite::create("lytResources/mask.png", {0, 0, 20, 10})->size(), (Size{20, 10}));
    EXPECT_EQ(KeloMaskSprite::create("missing.png"), nullptr);
    EXPECT_EQ(KeloMaskSprite::createWithSpriteFrameName("missing.png"), nullptr);
    // The missing pictures above leave log lines, which the fixture's destructor would otherwise
    // report as failures.
    m_log.clear();
}
