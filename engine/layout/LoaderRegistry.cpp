/*
 * Fills the shared registry, when it is first asked for, with a loader for each of the engine's
 * own node classes, and finds loaders by the type name that a layout gives.
 */
#include "engine/layout/LoaderRegistry.h"

#include "engine/layout/SubLayout.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

namespace engine {

LoaderRegistry& LoaderRegistry::shared() {
    static LoaderRegistry registry;
    return registry;
}

// These names are in place before a game can add its own, and emplace keeps the entry that is
// there, so a later loader called "Button" would never be found.
LoaderRegistry::LoaderRegistry() {
    add<Node>("Node");
    add<Layer>("Layer");
    add<ColorLayer>("ColorLayer");
    add<Sprite>("Sprite");
    add<NineSlice>("NineSlice");
    add<Particles>("Particles");
    add<Label>("Label");
    add<BitmapLabel>("BitmapLabel");
    add<Menu>("ButtonMenu");
    add<Button>("Button");
    add<ControlButton>("ControlButton");
    add<SubLayout>("SubLayout");
}

const Loader* LoaderRegistry::find(const std::string& name) const {
    const auto found = m_loaders.find(name);
    return found == m_loaders.end() ? nullptr : found->second.get();
}

} // namespace engine
