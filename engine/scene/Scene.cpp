/*
 * Has the shared Director fit each scene to the window during construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Director::shared().fitToWindow(*this);
}

} // namespace engine
