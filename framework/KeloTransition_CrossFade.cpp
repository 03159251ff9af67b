/*
 * Fades between two still pictures while the live scenes stay undrawn. On entry the outgoing scene
 * is pictured and sent away, unused frames and textures are purged, and then the incoming scene is
 * pictured. The old picture fades out above the new one, after which the incoming scene is shown
 * and the transition finishes.
 */
#include "framework/KeloTransition_CrossFade.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using engine::Director;
using engine::Sprite;
namespace act = engine::act;

namespace {

// `draw` and `onExitStage` find the layer by this tag, so its presence also tells `draw` that the
// snapshots are up.
constexpr int kFadeLayerTag = static_cast<int>(0xFADEFADE);
constexpr int kFadeLayerZ = 2;

/// Null when the render texture cannot be made. No scene gives an empty picture.
Sprite* snapshot(engine::Scene* scene) {
    const engine::Size window = Director::shared().designSize();
    // Fractions are cut off: a width of 640.5 gives a texture 640 wide.
    const auto target = engine::RenderTexture::withSize({std::trunc(window.width), std::trunc(window.height)});
    if (!target)
        return nullptr;
    if (scene)
        target->capture(true, [scene](engine::Renderer& renderer) { scene->visit(renderer); });
    Sprite* picture = target->makeSprite();
    picture->setPosition(window.center());
    return picture;
}

} // namespace

KeloTransition_CrossFade* KeloTransition_CrossFade::create(float duration, engine::Scene* incoming) {
    return engine::create<KeloTransition_CrossFade>(duration, incoming);
}

void KeloTransition_CrossFade::onEnterStage() {
    Transition::onEnterStage();
    Sprite* before = snapshot(m_outgoing);
    dismissOutgoing();
    engine::FrameCache::shared().purgeUnused();
    engine::TextureCache::shared().purgeUnused();
    Sprite* after = snapshot(m_incoming);

    const auto handOver = [this] {
        showIncoming();
        finish();
    };
    // A fade needs both pictures. Without them the new scene takes over at once, and since no
    // layer is added, `draw` leaves the work to the base class.
    if (!before || !after) {
        handOver();
        return;
    }
    // The old picture keeps the normal blend function: its colours are already multiplied by its alpha.
    after->setBlend(engine::Blend::additive());
    before->run(act::sequence({act::fadeTo(m_duration, 0), act::call(handOver)}));
    auto* layer = engine::create<engine::ColorLayer>();
    layer->add(after);
    layer->add(before);
    add(layer, kFadeLayerZ, kFadeLayerTag);
}

void KeloTransition_CrossFade::dismissOutgoing() {
    // The member is emptied first, so a repeated call finds no scene and does not send it off
    // twice.
    const auto outgoing = std::exchange(m_outgoing, nullptr);
    if (!outgoing)
        return;
    outgoing->onExitStage();
    // A scene that the director does not discard keeps its actions.
    if (Director::shared().isDiscardingOutgoing())
        outgoing->stopAll();
}

void KeloTransition_CrossFade::onExitStage() {
    remove(child(kFadeLayerTag), false);
    Transition::onExitStage();
}

void KeloTransition_CrossFade::draw(engine::Renderer& renderer) {
    if (!child(kFadeLayerTag))
        Transition::draw(renderer);
}
