#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// The size in pixels that a PNG or JPEG file gives in its header; nothing for any other file.
std::optional<Size> peekPictureSize(const std::string& path);

} // namespace engine
