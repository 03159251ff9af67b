#pragma once

#include <string>

/// Adds to the player record what the host's answer code stands for. An unknown code grants nothing, nor does one
/// whose monster or equipment the game data lacks. The caller saves.
void grantCoupon(const std::string& code);
