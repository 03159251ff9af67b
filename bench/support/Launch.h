#pragma once

#include <functional>

class DesktopGame;

namespace bench {

/// Takes a new player in a throwaway data folder to the hub, and calls `measure` with every frame being drawn from
/// there on. Returns the program's exit status.
int measureFromHub(const std::function<bool(DesktopGame&)>& measure);

} // namespace bench
