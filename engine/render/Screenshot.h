#pragma once

#include <string>

namespace engine {

/// Writes the frame that was last drawn as an opaque PNG.
bool saveScreenshot(const std::string& path);

} // namespace engine
