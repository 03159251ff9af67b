#pragma once

#include <functional>
#include <string>

class DesktopGame;

/// A walk over every screen and big panel, as a player who owns everything.
namespace bench::tour {

/// What the finger does in that frame of a stay.
using Activity = void (*)(DesktopGame& game, int frame);

/// A tap on the middle of the screen in every third frame: 20 a second.
void tapFast(DesktopGame& game, int frame);

/// Goes from the title to the hub, and gives the player every monster, a high level and a weapon with many criticals.
void signIn(DesktopGame& game);
/// Opens an egg that outlasts a fever.
void openEgg(DesktopGame& game);

/// Starts on the title, and calls `stay` at each place to run its frames: `kFramesPerStay` of them.
void walk(DesktopGame& game, const std::function<void(const std::string& place, Activity)>& stay);
constexpr int kFramesPerStay = 90;

} // namespace bench::tour
