/*
 * Puts the engine's shared singletons into a known state for one test and drives them by hand. The
 * constructor opens one window for the whole process, then hooks up a manual clock, a resource
 * folder, a log sink and an empty scene. Time passes only through `step`, which skips filling
 * pixels; `render` draws a frame of zero length and keeps the pixels that `pixel` reads later. The
 * destructor takes the hooks out again, because the singletons outlive the fixture.
 */
#include "tests/support/EngineFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Director.h"
#include "host/desktop/Window.h"

#include <SDL_image.h>
#include <algorithm>

using namespace engine;

// The unary plus turns each component into an int; a bare 8-bit value would be streamed as a
// character.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void engine::PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

EngineFixture::EngineFixture() {
    static const Window* const window = [] {
        std::string error;
        auto opened = Window::open(true, std::nullopt, error);
        if (!opened) {
            std::cerr << error << '\n';
            std::abort();
        }
        return opened.release(); // one context serves the whole process
    }();
    window->updateViewport();
    clock::setManual(true);
    files::setRoot(m_folder.path());
    log::setSink([this](log::Level, const std::string&, const std::string& message) { m_log.push_back(message); });
    m_scene = make<Scene>();
    Director::shared().changeScene(m_scene);
    step();
}

EngineFixture::~EngineFixture() {
    // The fixture's own reference goes first, so that it does not keep the scene alive through the
    // shutdown.
    m_scene.reset();
    Director::shared().shutDown();
    // The sink captures `this`, and a test's random source may capture its locals, so none of them
    // may stay behind for the next test.
    log::setSink({});
    random::setSource({});
    audio::setObserver({});
}

std::string EngineFixture::buildFolder() {
    // Linux resolves this link to the running binary, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void EngineFixture::useShippedResources() {
    files::setRoot(buildFolder() + "/resources");
}

void EngineFixture::writePicture(const std::string& name, int width, int height, Color color) {
    writePicture(name, std::vector(height, std::vector(width, color)));
}

// There must be at least one row, and each must be as long as the first: the surface gets its size
// from `rows[0]`, and the pixels are copied as one unbroken run of four-byte colours.
void EngineFixture::writePicture(const std::string& name, const std::vector<std::vector<Color>>& rows) {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, rows[0].size(), rows.size(), 32, SDL_PIXELFORMAT_RGBA32);
    auto* next = static_cast<Color*>(picture->pixels);
    for (const auto& row : rows)
        next = std::ranges::copy(row, next).out;
    // Writing an empty file first makes the folders and gives the full path, which the PNG then
    // overwrites.
    EXPECT_EQ(IMG_SavePNG(picture, m_folder.write(name, "").c_str()), 0);
    SDL_FreeSurface(picture);
}

void EngineFixture::step(int frames) {
    Renderer::shared().setFilling(false);
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so code run by the frame already sees the new time.
        clock::advance(1.0 / 60);
        Director::shared().frame(kFrameTime);
    }
}

void EngineFixture::wait(float seconds) {
    // Rounds to whole frames: 0.9 seconds are 54.
    step(std::lround(seconds / kFrameTime));
}

void EngineFixture::render() {
    Renderer::shared().setFilling(true);
    Director::shared().frame(0);
    m_pixels = Renderer::shared().readPixels();
}

Color EngineFixture::pixel(float x, float y) const {
    const Size frame = Director::shared().frameSize();
    const Vec2 scale = Director::shared().frameScale();
    // Design y grows upwards but the pixels start with the top row, so the row is flipped. On a
    // 640 x 960 frame at scale 1, the point (5.5, 0.5) is column 5 of row 959 and starts at byte 4
    // * (959 * 640 + 5). Before the first `render` the buffer is empty and `at` throws.
    const size_t at =
        4 * (size_t(frame.height - 1 - std::floor(y * scale.y)) * size_t(frame.width) + size_t(x * scale.x));
    return {m_pixels.at(at), m_pixels.at(at + 1), m_pixels.at(at + 2), 255};
}

testing::AssertionResult EngineFixture::near(Color actual, Color expected, int tolerance) {
    // The largest difference of one channel counts, not the sum: (100, 0, 0) and (103, 2, 0) are 3
    // apart. Alpha is ignored.
    const int distance = std::max(
        {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    return testing::AssertionResult(distance <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

void EngineFixture::saveShot(const std::string& path) {
    render();
    EXPECT_TRUE(saveScreenshot(path));
}

void EngineFixture::touchDown(Vec2 point, int id) {
    TouchDispatcher::shared().dispatch(TouchDispatcher::Phase::Began, {{id, point}});
}

void EngineFixture::touchMove(Vec2 point, int id) {
    TouchDispatcher::shared().dispatch(TouchDispatcher::Phase::Moved, {{id, point}});
}

void EngineFixture::touchUp(Vec2 point, int id) {
    TouchDispatcher::shared().dispatch(TouchDispatcher::Phase::Ended, {{id, point}});
}

void EngineFixture::tap(Vec2 point) {
    touchDown(point);
    step();
    touchUp(point);
    step();
}

void EngineFixture::pressBack() {
    KeypadDispatcher::shared().dispatchBack();
}

bool EngineFixture::logged(const std::string& text) const {
    return std::ranges::any_of(m_log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
