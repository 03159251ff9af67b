#pragma once

#include "host/desktop/DesktopGame.h"

#include <stdexcept>

namespace engine {
class MenuItem;
}

/// Plays the game as a person would, through the real touch and key dispatch. Each operation runs the frames that
/// it takes, and throws `Failure` when it cannot be done.
class Player {
public:
    struct Failure : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// Thrown out of any operation during which the game ends.
    struct GameOver {};

    explicit Player(DesktopGame& game) : m_game(game) {}

    void wait(double seconds);
    void untilScene(const std::string& name);
    void untilText(const std::string& text);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// An empty tag matches any.
    void press(const std::string& selector, const std::string& tag = {});
    void back();
    void type(const std::string& text);
    void answer(int button);
    void dismiss();
    void background(double seconds);
    void shot(const std::string& path);
    void monkey(long steps);

    /// Writes debug lines that list the buttons, texts and dialog in sight; the last one names the scene.
    void logSight();

    /// Runs one frame and returns the game seconds that passed.
    float step();
    /// The class of the running scene; empty during a scene change.
    static std::string sceneName();
    /// The game's shown, enabled buttons whose centres are in sight, the topmost first.
    static std::vector<engine::MenuItem*> buttons();

private:
    void until(const std::string& what, const std::function<bool()>& holds);
    void untilTouchable();

    DesktopGame& m_game;
};
