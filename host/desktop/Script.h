#pragma once

#include <string>

class DesktopGame;

/// Plays the steps of a script file ("-" is standard input), one to a line, until they or the game end. Returns
/// what went wrong, naming the line; empty when nothing did.
std::string runScript(DesktopGame& game, const std::string& file);
