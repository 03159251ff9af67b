#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Node;
}

/// The real game on an offscreen surface, without the JVM: every call into the host fails, as the game allows.
namespace fuzz::stage {

/// Resets clock, language and player. All that is random from here on follows from the input, so a finding repeats.
void begin(const std::string& input);
/// Takes everything off the stage.
void end();

/// Where tests/fuzz/seeds is, with a closing slash, and a file of it.
std::string seedFolder();
std::string seed(const std::string& name);
/// Loads the well-advanced player of the seeds. The game data is their small game, until a target replaces it.
void loadPlayer();

/// A number below `limit`.
unsigned choose(unsigned limit);
/// Lets time pass in long frames, filling no pixels.
void wait(float seconds);
/// Draws a frame for real, which is when labels are painted.
void render();
void tap(engine::Vec2 point);
/// Presses buttons, taps and drags at random.
void fiddle(int actions);
/// Runs a new scene that holds the node, if any.
engine::Node* show(engine::Node* node = nullptr);
/// Fiddles with one of the game's screens. That is slow, so most inputs are let off.
void perhapsVisitAScreen();

} // namespace fuzz::stage
