#include "Classes/app/BaseScene.h"

#include "Classes/widgets/WidgetLoaders.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

bool BaseScene::init() {
    registerWidgetLoaders();
    if (!m_layoutPath.empty())
        m_baseNode = engine::readLayout(m_layoutPath, this);
    add(m_baseNode);
    return true;
}

void BaseScene::onExitStage() {
    Scene::onExitStage();
    m_baseNode = nullptr;
    // This scene's nodes hold their pictures until the frame ends. Frames go first, since they hold their atlas.
    engine::Scheduler::shared().post([] {
        engine::FrameCache::shared().purgeUnused();
        engine::TextureCache::shared().purgeUnused();
    });
}
