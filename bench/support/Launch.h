#pragma once

#include <filesystem>
#include <functional>

class DesktopGame;

namespace bench {

/// The folder of this program, which is the game's too.
std::filesystem::path buildFolder();

/// A folder that is removed again.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

/// Starts the game for a new player, with every frame drawn and the sound playing into no device, and calls
/// `measure` on the title screen. A `Player::Failure` out of it is reported. Returns the program's exit status.
int measureGame(const std::function<void(DesktopGame&)>& measure);

/// Runs one frame after `input`, until its last pixel is filled, and returns the milliseconds for both.
double timeFrame(DesktopGame& game, const std::function<void()>& input);

} // namespace bench
