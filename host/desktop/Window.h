#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

/// The SDL window and its GL ES context. The game is shown in it at its own proportions, between bars if need be.
class Window {
public:
    /// Without a size: the largest 2:3 window up to 640 x 960 that fits the display. Null, with the reason in
    /// `error`, when there is no display or no GL.
    static std::unique_ptr<Window> open(bool headless, std::optional<engine::Size> size, std::string& error);
    ~Window();

    /// Tells the director where the game lies in the window, after a change of size.
    void updateViewport() const;
    /// From window coordinates to design points and back.
    engine::Vec2 toDesign(engine::Vec2 windowPoint) const;
    engine::Vec2 fromDesign(engine::Vec2 designPoint) const;
    engine::Size size() const;
    /// Shows the frame just drawn.
    void present() const;
    void setIcon(const std::string& file) const;

private:
    Window() = default;
    float pixelsPerUnit() const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    engine::Size m_proportions;
};
