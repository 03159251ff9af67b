#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the window. A subclass that takes input itself implements `Touchable` and
/// `Keypadable`.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine
