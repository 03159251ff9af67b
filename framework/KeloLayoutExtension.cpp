// What the framework adds to the layout reader: the loaders of its nodes, and its way of playing sound keyframes.
#include "engine/layout/Layout.h"
#include "framework/KeloClipLayer.h"
#include "framework/KeloClipNode.h"
#include "framework/KeloMaskSprite.h"
#include "framework/KeloScrollView.h"
#include "framework/KeloSoundManager.h"

namespace {

void KeloScrollViewLoader(engine::LoaderRegistry& loaders) {
    loaders.add<KeloScrollView>("KeloScrollView")
        .property("contentSize", &KeloScrollView::setViewSize)
        .property("container", &KeloScrollView::setContainer)
        .ignore("clipsToBounds")
        .ignore("bounces")
        .ignore("direction");
}

void KeloClipLayerLoader(engine::LoaderRegistry& loaders) {
    loaders.add<KeloClipLayer>("KeloClipLayer")
        .property("useBackgroundColor", &KeloClipLayer::setUseBackgroundColor);
}

void KeloMaskSpriteLoader(engine::LoaderRegistry& loaders) {
    loaders.add<KeloMaskSprite>("KeloMaskSprite").property("useMask", &KeloMaskSprite::setUseMask);
}

void KeloClipNodeLoader(engine::LoaderRegistry& loaders) {
    loaders.add<KeloClipNode>("KeloClipNode");
}

class KeloLayoutExtension : public engine::LayoutExtension {
public:
    void addLoaders(engine::LoaderRegistry& loaders) override {
        for (const auto addTo :
             {KeloScrollViewLoader, KeloClipLayerLoader, KeloMaskSpriteLoader, KeloClipNodeLoader})
            addTo(loaders);
    }

    void preloadSound(const std::string& path) override { KeloSoundManager::preloadEffect(path); }
    void playSound(const std::string& path) override { KeloSoundManager::playEffect(path); }
};

// Installed as the library loads, so that no layout can be read without it.
[[maybe_unused]] const bool g_installed =
    (engine::LayoutExtension::install(std::make_unique<KeloLayoutExtension>()), true);

} // namespace
