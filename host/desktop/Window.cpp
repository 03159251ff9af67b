/*
 * Opens a window with an OpenGL ES 2.0 context and fits the game's picture into it. Three measures
 * meet here: window coordinates, counted down from the top; drawable pixels, which may be denser;
 * and design points, counted up from the bottom. The fitted place is stored in the director, and
 * both conversions read it from there, so the viewport has to be updated after a change of size
 * before points are converted.
 */
#include "host/desktop/Window.h"

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

using namespace engine;

namespace {
constexpr Size kFullSize{640, 960};

Size sizeForDisplay() {
    constexpr int kRoomForDecorations = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kFullSize;
    // The unit is a third of the height and half of the width, which keeps 2:3. A usable 1366 x
    // 728 gives min(680 / 3, 683) = 226, so 452 x 678; the limits allow 160 x 240 to 640 x 960.
    const float third = std::clamp(std::min((usable.h - kRoomForDecorations) / 3, usable.w / 2), 80, 320);
    return {third * 2, third * 3};
}

bool isOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}
} // namespace

std::unique_ptr<Window> Window::open(bool headless, std::optional<Size> size, std::string& error) {
    // This priority beats a driver named in the environment. Like the other hints before the start
    // of video, it is set ahead of the driver's choice.
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A touch would otherwise arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"); // or a composition is cut off at ten characters
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // without a driver GLX ends the process, where EGL reports it
    // SDL falls back on its offscreen driver by itself, which would leave the player looking at nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!headless && isOffscreen())) {
        error = headless ? std::string("cannot start the offscreen video driver: ") + SDL_GetError()
                         : "there is no display to open a window on (--headless runs without one)";
        return nullptr;
    }

    // These attributes only affect windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);

    // From here on an early return runs the destructor, which releases whatever has been made.
    std::unique_ptr<Window> window(new Window);
    window->m_proportions = size ? *size : headless ? kFullSize : sizeForDisplay();
    window->m_window = SDL_CreateWindow("Quimbo Dungeon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        window->m_proportions.width, window->m_proportions.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window->m_context = window->m_window ? SDL_GL_CreateContext(window->m_window) : nullptr;
    if (!window->m_context) {
        error = std::string("OpenGL ES 2.0 is not available: ") + SDL_GetError();
        return nullptr;
    }
    // Without a screen there is no refresh to wait for.
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    SDL_StopTextInput(); // on until a text field asks for it, an input method would eat the keys
    window->updateViewport();
    return window;
}

Window::~Window() {
    // The context goes before its window; either may be null if opening stopped halfway.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {float(width), float(height)};
}

float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GL_GetDrawableSize(m_window, &width, nullptr);
    return width / std::max(1.f, size().width);
}

void Window::updateViewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // The smaller ratio keeps the whole picture in sight. For 640 x 960 in 1000 x 960 pixels the
    // scale is 1, leaving a bar of 180 on either side.
    const float scale = std::min(width / m_proportions.width, height / m_proportions.height);
    const Size shown{std::max(1.f, std::round(m_proportions.width * scale)),
                     std::max(1.f, std::round(m_proportions.height * scale))};
    Director::shared().setViewport(
        Rect::of({std::floor((width - shown.width) / 2), std::floor((height - shown.height) / 2)}, shown));
    // Starts from a fresh device's default, not the current value, so repeated updates do not
    // multiply up.
    device().dpi = std::max(1L, std::lround(Device().dpi * pixelsPerUnit()));
}

Vec2 Window::toDesign(Vec2 windowPoint) const {
    const Director& director = Director::shared();
    // Flips y in window units, then scales to pixels, and only then takes off the bars, which are
    // measured in pixels. The way back undoes these steps in reverse.
    const Vec2 pixel =
        Vec2{windowPoint.x, size().height - windowPoint.y} * pixelsPerUnit() - director.viewport().origin();
    return {pixel.x / director.frameScale().x, pixel.y / director.frameScale().y};
}

Vec2 Window::fromDesign(Vec2 designPoint) const {
    const Director& director = Director::shared();
    const Vec2 pixel{designPoint.x * director.frameScale().x, designPoint.y * director.frameScale().y};
    const Vec2 fromBottom = (pixel + director.viewport().origin()) / pixelsPerUnit();
    return {fromBottom.x, size().height - fromBottom.y};
}

void Window::present() const {
    SDL_GL_SwapWindow(m_window);
}

void Window::setIcon(const std::string& file) const {
    if (SDL_Surface* icon = IMG_Load(files::resolve(file).c_str())) {
        SDL_SetWindowIcon(m_window, icon);
        // SDL keeps its own copy of the icon. If loading fails, the window's icon is left alone.
        SDL_FreeSurface(icon);
    }
}
