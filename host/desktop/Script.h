#pragma once

#include <string>

class DesktopGame;
class Player;

/// Plays the steps of a script file ("-" is standard input), one to a line, until they or the game end. Returns
/// what went wrong, naming the line; empty when nothing did.
std::string runScript(DesktopGame& game, const std::string& file);

/// Plays steps given as a text, one to a line. A `Player::Failure` out of it names the step.
void playSteps(Player& player, const std::string& steps);
