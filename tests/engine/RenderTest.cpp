/*
 * Draws small scenes in plain colours and compares single pixels of the result, with y growing
 * upwards. The fixture writes its pictures and sheets into a temporary folder, and the scene is
 * drawn by render before pixel reads it. The renderer's counters and the frame and texture caches
 * are shared, so tests take differences of the former and purge the latter. Canvas lets a test run
 * its own code in the middle of drawing.
 */
#include "engine/core/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <algorithm>
#include <fstream>

using namespace engine;

namespace {

struct Canvas : Node {
    explicit Canvas(std::function<void(Renderer&)> paint) : paint(std::move(paint)) {}
    void draw(Renderer& renderer) override { paint(renderer); }
    std::function<void(Renderer&)> paint;
};

struct RenderTest : EngineFixture {
    /// Red and green above, blue and white below; 100 x 100 on the screen.
    Sprite* addQuarters(Vec2 at) {
        // Two pixels a side at scale 50 make 100. Smoothing is off, so the quarters keep hard
        // edges.
        writePicture("quarters.png", {{kRed, kGreen}, {kBlue, kWhite}});
        Sprite* sprite = Sprite::fromFile("quarters.png");
        sprite->texture()->setSmooth(false);
        sprite->setScale(50);
        sprite->setPosition(at);
        m_scene->add(sprite);
        return sprite;
    }
    /// The right half of a red and green sheet, trimmed out of the top left of a 40 x 40 picture.
    void writeSheet(const std::string& folder, int size) {
        // The sheet is twice as wide as high: for size 20 it is 40 x 20, and the frame
        // {{20,0},{20,20}} is its green half. The source size is 40 x 40 and no offset is given,
        // which places the frame at the top left.
        std::vector<Color> row(size, kRed);
        row.resize(size * 2, kGreen);
        writePicture(folder + "sheet.png", std::vector(size, row));
        const std::string n = std::to_string(size), twice = std::to_string(size * 2);
        m_folder.write(folder + "sheet.plist",
                       "<plist><dict><key>frames</key><dict><key>leaf.png</key><dict><key>frame</key><string>{{" +
                           n + ",0},{" + n + "," + n + "}}</string><key>sourceSize</key><string>{" + twice + "," +
                           twice +
                           "}</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
                           "<string>sheet.png</string></dict></dict></plist>");
    }
};
} // namespace

TEST_F(RenderTest, SpritesTurnClockwiseFlipAndStretchWithTheFrame) {
    addQuarters({100, 100});
    addQuarters({300, 100})->setRotation(90);
    addQuarters({500, 100})->setFlippedY(true);
    // The viewport is squeezed unevenly, while the points below stay in scene units and must still
    // hit the same quarters.
    Director::shared().setViewport({0, 0, 480, 240});
    render();
    EXPECT_EQ(pixel(75, 125), kRed);
    EXPECT_EQ(pixel(125, 75), kWhite);
    EXPECT_EQ(pixel(160, 100), kBlack);
    // Red began at the top left, and a clockwise quarter turn takes it to the top right.
    EXPECT_EQ(pixel(325, 125), kRed);
    // The flip brings the lower blue up to the top left.
    EXPECT_EQ(pixel(475, 125), kBlue);
}

TEST_F(RenderTest, ChildrenDrawInZOrderAndBlendWithInheritedOpacity) {
    auto* group = create<Node>();
    group->setOpacity(128);
    group->add(create<ColorLayer>(kRed, Size{100, 100}));
    m_scene->add(group, 1);
    m_scene->add(create<ColorLayer>(kBlue), -1);
    writePicture("haze.png", 100, 100, {0, 255, 0, 64});
    Sprite* glow = Sprite::fromFile("haze.png");
    glow->setBlend(Blend::additive());
    glow->setPosition({300, 300});
    m_scene->add(glow);
    render();
    // The group's 128 of 255 passes on to its red child: 128 red over 127 of the blue that lies
    // below it, although that was added later.
    EXPECT_TRUE(near(pixel(50, 50), {128, 0, 127}));
    // Additive blending adds 255 x 64 / 255 = 64 green and leaves the blue undimmed.
    EXPECT_TRUE(near(pixel(300, 300), {0, 64, 255}));
}

TEST_F(RenderTest, ANodeThatLeavesWhileDrawnHidesNoSibling) {
    // The node removes itself, found by its tag 1, while its own callback runs. A loop over the
    // live child list would then skip the blue sibling.
    m_scene->add(create<Canvas>([this](Renderer&) { m_scene->remove(m_scene->child(1)); }), 0, 1);
    m_scene->add(create<ColorLayer>(kBlue));
    render();
    EXPECT_EQ(pixel(50, 50), kBlue);
}

TEST_F(RenderTest, BatchesSpritesAndSkipsThoseOutOfSight) {
    for (int i = 0; i < 50; ++i)
        addQuarters({100, i * 100.f});
    const Renderer::Statistics before = Renderer::shared().statistics();
    render();
    // The counters only ever grow, hence the differences. Neighbours that share a texture go out
    // in one call.
    EXPECT_EQ(Renderer::shared().statistics().drawCalls - before.drawCalls, 1);
    // The screen is 960 high and each sprite reaches 50 either way. Those at 0 to 1000 touch it,
    // which makes 11; the next one starts at 1050.
    EXPECT_EQ(Renderer::shared().statistics().quads - before.quads, 11);
}

TEST_F(RenderTest, NestedScissorsAndForeignGlStateLeaveLaterDrawingIntact) {
    addQuarters({100, 500});
    m_scene->add(create<Canvas>([](Renderer& renderer) {
        const ScissorScope outer(renderer, {0, 0, 200, 200});
        // Nested scissors intersect: only 100 to 200 on both axes remains, so the points at 50 and
        // 250 stay black.
        const ScissorScope inner(renderer, {100, 100, 200, 200});
        renderer.fillSurface(kGreen);
        // Sends out the queued green before the raw calls below change the state it needs.
        renderer.flush();
        glUseProgram(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBlendFunc(GL_ZERO, GL_ZERO);
        glDisableVertexAttribArray(0);
    }));
    // Drawn after the foreign calls, this one shows only if the renderer restores its program,
    // texture, blending and vertex attributes.
    addQuarters({300, 500});
    render();
    EXPECT_EQ(pixel(150, 150), kGreen);
    EXPECT_EQ(pixel(50, 150), kBlack);
    EXPECT_EQ(pixel(250, 150), kBlack);
    EXPECT_EQ(pixel(75, 525), kRed);
    EXPECT_EQ(pixel(275, 525), kRed);
}

TEST_F(RenderTest, TrimmedFramesShowAlikeFromTheSmallSetAndComeBackAfterAPurge) {
    writeSheet("", 20);
    writeSheet("small/", 10);
    for (const bool small : {false, true}) {
        FrameCache::shared().clear();
        // The small set has half the pixels at half the scale, so the sprite must cover the same
        // 80 to 120 on the screen either way.
        Director::shared().setContentScale(small ? 0.5f : 1, small ? "small" : "");
        ASSERT_TRUE(FrameCache::shared().loadSheet("sheet.plist"));
        // No sprite uses the frame yet, so this may drop it; fromFrame then has to bring it back
        // from the sheet.
        FrameCache::shared().purgeUnused();
        Sprite* sprite = Sprite::fromFrame("leaf.png");
        EXPECT_EQ(sprite->texture()->pixelWidth(), small ? 20 : 40);
        sprite->setPosition({100, 100});
        m_scene->add(sprite);
        render();
        EXPECT_EQ(pixel(90, 110), kGreen);
        EXPECT_EQ(pixel(110, 110), kBlack);
        EXPECT_EQ(pixel(90, 90), kBlack);

        // In the first round the sprite is still in the scene and its texture must survive. It
        // leaves at the end of that round, so the second purge takes the texture.
        for (const bool inUse : {true, false}) {
            // Frames hold their textures, so they are purged first; otherwise the textures would
            // still count as used.
            FrameCache::shared().purgeUnused();
            TextureCache::shared().purgeUnused();
            EXPECT_EQ(TextureCache::shared().contains("sheet.png"), inUse);
            m_scene->removeAll();
            step();
        }
        // The sheet remains known after the purge, and asking for the frame loads it again.
        EXPECT_NE(FrameCache::shared().frame("leaf.png"), nullptr);
        FrameCache::shared().purgeUnused();
        TextureCache::shared().purgeUnused();
    }
}

TEST_F(RenderTest, BadFilesGiveNullAndALogLineThatNamesThem) {
    m_folder.write("broken.png", "\x89PNG\r\n\x1a\nnonsense");
    m_folder.write("broken.plist", "<plist><dict><key>frames");
    EXPECT_EQ(Sprite::fromFile("missing.png"), nullptr);
    // Not a number, a negative size, a value too large for a picture and a missing brace.
    for (const std::string rect : {"{{0,0},{nan,4}}", "{{0,0},{4,-4}}", "{{1e30,0},{4,4}}", "{{0,0}"}) {
        // Each refusal adds to the log, so its length gives every sheet a new name.
        const std::string sheet = std::to_string(m_log.size()) + ".plist";
        m_folder.write(
            sheet, "<plist><dict><key>frames</key><dict><key>odd.png</key><dict><key>frame</key><string>" + rect +
                       "</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
                       "<string>sheet.png</string></dict></dict></plist>");
        FrameCache::shared().loadSheet(sheet);
        EXPECT_TRUE(logged(sheet) && !FrameCache::shared().contains("odd.png")) << rect;
    }
    EXPECT_EQ(Sprite::fromFile("broken.png"), nullptr);
    EXPECT_FALSE(FrameCache::shared().loadSheet("broken.plist"));
    EXPECT_EQ(Sprite::fromFrame("unknown.png"), nullptr);
    for (const char* name : {"missing.png", "broken.png", "broken.plist", "unknown.png"})
        EXPECT_TRUE(logged(name)) << name;
}

TEST_F(RenderTest, NineSliceKeepsItsCorners) {
    // Each of the nine pixels becomes one slice. The panel is 20 x 10 at scale 10, covering 200 x
    // 100 from the origin, and its one-pixel corners stay 10 wide: x = 5 is still corner, x = 15
    // already edge.
    writePicture("panel.png", {{kRed, kGreen, kWhite}, {kGreen, kBlue, kGreen}, {kWhite, kGreen, kWhite}});
    NineSlice* panel = NineSlice::fromFrame(make<Frame>(TextureCache::shared().load("panel.png")));
    panel->frame()->texture->setSmooth(false);
    panel->setSize({20, 10});
    panel->setScale(10);
    panel->setPosition({100, 50});
    m_scene->add(panel);
    render();
    EXPECT_EQ(pixel(5, 95), kRed);
    EXPECT_EQ(pixel(15, 95), kGreen);
    EXPECT_EQ(pixel(185, 15), kBlue);
    EXPECT_EQ(pixel(195, 5), kWhite);
}

TEST_F(RenderTest, ARenderTextureIsFilledEvenInAFrameThatIsNot) {
    const auto target = RenderTexture::withSize({100, 100});
    target->capture(true, [](Renderer& renderer) { renderer.fillRect({0, 0, 50, 50}, kRed); });
    Sprite* sprite = target->makeSprite();
    sprite->setPosition({250, 250});
    m_scene->add(create<ColorLayer>(kBlue));
    m_scene->add(sprite);
    render();
    // The sprite covers 200 to 300 and only its lower left quarter is red. A texture drawn upside
    // down would swap this point with the next, where blue shows through.
    EXPECT_EQ(pixel(225, 225), kRed);
    EXPECT_EQ(pixel(225, 275), kBlue);
    // An empty or oversized texture gives null.
    EXPECT_EQ(RenderTexture::withSize({0, 10}), nullptr);
    EXPECT_EQ(RenderTexture::withSize({500000, 10}), nullptr);
}

TEST_F(RenderTest, ParticlesFlyAndDie) {
    writePicture("dot.png", 10, 10, kWhite);
    auto* particles = create<Particles>();
    // Speed and life keep their defaults, on which the checks rely: 50 up after half a second and
    // dead by 1.1 s. With no spread in area or angle, all five fly as one.
    particles->settings() = {.frame = make<Frame>(TextureCache::shared().load("dot.png")),
                             .burst = 5,
                             .area = {},
                             .angle = {90, 90},
                             .gravity = {},
                             .rotation = {},
                             .spin = {},
                             .startColor = kRed,
                             .endColor = kRed,
                             .palette = {}};
    particles->setPosition({100, 100});
    m_scene->add(particles);
    wait(0.5f);
    render();
    EXPECT_EQ(pixel(100, 150), kRed);
    EXPECT_EQ(pixel(100, 100), kBlack);
    wait(0.6f);
    EXPECT_EQ(particles->count(), 0u);
}

TEST_F(RenderTest, APictureLoadedWhileNothingIsFilledHasItsSizeAtOnceAndItsPixelsWhenShown) {
    step();
    writePicture("wide.png", 300, 20, kGreen);
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 40, 270, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(photo, m_folder.write("tall.jpg", "").c_str(), 90);
    SDL_FreeSurface(photo);
    // The signature alone gives no size, so this file fails as soon as it is loaded.
    m_folder.write("cut.png", "\x89PNG");

    EXPECT_EQ(Sprite::fromFile("tall.jpg")->size(), (Size{40, 270}));
    EXPECT_EQ(Sprite::fromFile("cut.png"), nullptr);
    Sprite* wide = Sprite::fromFile("wide.png");
    EXPECT_EQ(wide->size(), (Size{300, 20}));
    m_scene->add(wide);

    // Those shown in one frame are decoded together, on several threads; a picture that is torn after its size
    // shows nothing and is named once.
    writePicture("glass.png", 10, 10, Color{255, 0, 0, 128});
    std::ifstream whole(files::resolve("wide.png"), std::ios::binary);
    // Sixty bytes keep the PNG signature and header, 8 + 25 = 33, so the size can be read, but the
    // pixel data is cut short.
    m_folder.write("torn.png", std::string(std::istreambuf_iterator<char>(whole), {}).substr(0, 60));
    for (const auto& [file, at] : {std::pair{"glass.png", Vec2{400, 500}}, {"torn.png", Vec2{100, 600}}}) {
        Sprite* sprite = Sprite::fromFile(file);
        ASSERT_NE(sprite, nullptr) << file;
        sprite->setPosition(at);
        m_scene->add(sprite);
    }
    // Only the size has been read so far, so the damage is not known yet.
    EXPECT_FALSE(logged("torn.png"));
    render();
    // A second frame would log the torn file again if its decoding were retried.
    render();
    // The picture is centred on the origin, so it reaches x = 150 and y = 10.
    EXPECT_EQ(pixel(145, 5), kGreen);
    EXPECT_TRUE(near(pixel(400, 500), {128, 0, 0}));
    EXPECT_EQ(std::ranges::count_if(
                  m_log, [](const std::string& line) { return line.find("torn.png") != std::string::npos; }),
              1);
}
