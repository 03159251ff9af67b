#pragma once

#include "engine/layout/Properties.h"

namespace engine::layout {

/// The class that a node's properties call for when it names none.
std::string impliedType(const Properties& properties);
/// Applies the size, the colour, and the properties of whichever of the engine's classes the node derives from.
void applyKind(Node& node, Properties& properties, Size parentSize);

} // namespace engine::layout
