#pragma once

#include "engine/input/TouchDispatcher.h"
#include "host/desktop/DialogStack.h"
#include "host/desktop/Fingers.h"
#include "host/desktop/Options.h"

#include <chrono>

class ChatServer;
class JavaHost;
class Window;
namespace engine {
class Application;
}

/// The game running on the desktop: the window, the Java host and the application, and the frames that drive them.
class DesktopGame {
public:
    /// Null, with a message for the player in `error`, when something that it needs is missing.
    static std::unique_ptr<DesktopGame> start(const Options& options, std::string& error);
    /// Sends the game to the background first, as a phone does before it ends one.
    ~DesktopGame();

    /// One frame: input, the host's answers, then the game. It keeps the frame rate, unless the clock is the manual
    /// one of a headless run. Returns the game seconds that passed.
    float frame();
    /// Draws the present state without letting time pass, and writes it as a PNG.
    bool saveShot(const std::string& path);
    /// Has a headless run fill every frame's pixels too, and finish it before the next.
    void setAlwaysFilling(bool filling) { m_fills = filling; }

    /// The window was closed, the game asked to end, or the host cannot go on.
    bool isOver() const;
    /// Why the host cannot go on; empty while all is well.
    const std::string& failure() const;
    bool followsWallClock() const { return m_wallClock; }
    DialogStack& dialogs() { return *m_dialogs; }

    /// Takes in what the window and the system have to report. Every frame does so too.
    void handleEvents();
    /// A script's finger.
    void touch(engine::TouchDispatcher::Phase phase, engine::Vec2 point);
    /// Goes to the top dialog, else to the focused text field; what is left of Esc is the back key.
    void pressKey(engine::EditKey key);
    void setBackground(bool background);

private:
    explicit DesktopGame(const Options& options);
    void launch(const Options& options);
    float waitForNextFrame();
    void compose(const char* text);
    void followTextFocus(engine::TextReceiver* field) const;

    std::unique_ptr<Window> m_window;
    std::unique_ptr<DialogStack> m_dialogs;
    std::unique_ptr<JavaHost> m_host;
    std::unique_ptr<ChatServer> m_chatServer;
    std::unique_ptr<engine::Application> m_application;
    const bool m_headless, m_wallClock;
    bool m_fills, m_background = false, m_closed = false, m_composing = false;
    std::chrono::steady_clock::time_point m_lastFrame, m_nextFrame;
    Fingers m_fingers;
};
