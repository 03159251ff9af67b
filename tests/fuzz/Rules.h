#pragma once

namespace fuzz {

/// Runs the rules over the game data and the record that are loaded: all that the screens ask and do, in brief.
void playByTheRules();

} // namespace fuzz
