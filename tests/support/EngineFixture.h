#pragma once

#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <ostream>

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
} // namespace engine

/// The real engine on an offscreen 640 x 960 GL surface, with a manual clock, an empty scene running on black, and
/// a temporary folder as the resource root.
class EngineFixture : public virtual testing::Test {
protected:
    static constexpr float kFrameTime = 1.f / 60;

    EngineFixture();
    ~EngineFixture() override;

    /// The folder of the test program, which holds `resources/` and `host.jar`.
    static std::string buildFolder();
    /// Takes resources from the baked game instead of the temporary folder.
    void useShippedResources();
    /// Writes a PNG of one colour into the temporary folder.
    void writePicture(const std::string& name, int width, int height, engine::Color color);
    /// The same from rows of pixels, top row first.
    void writePicture(const std::string& name, const std::vector<std::vector<engine::Color>>& rows);

    /// Runs frames without filling pixels.
    void step(int frames = 1);
    void wait(float seconds);
    /// Draws a frame in which no time passes, for `pixel` and `saveShot`.
    void render();
    /// The colour at a design point in the frame that `render` drew, with alpha 255.
    engine::Color pixel(float x, float y) const;
    /// Whether two colours differ by at most `tolerance` in red, green and blue.
    static testing::AssertionResult near(engine::Color actual, engine::Color expected, int tolerance = 3);
    void saveShot(const std::string& path);

    /// Events through the real dispatcher. They run no frame, except `tap`, which runs one after each of its two.
    void touchDown(engine::Vec2 point, int id = 0);
    void touchMove(engine::Vec2 point, int id = 0);
    void touchUp(engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point);
    void pressBack();

    /// Whether a log line so far contains the text.
    bool logged(const std::string& text) const;

    TempDir m_folder;
    engine::Ref<engine::Scene> m_scene;
    std::vector<std::string> m_log;

private:
    std::vector<uint8_t> m_pixels;
};
