/*
 * Creates the store scene, registering StoreLayer's loader and setting the layout path before
 * BaseScene::init runs, so both are in place by then.
 */
#include "Classes/store/StoreScene.h"

#include "Classes/app/Screens.h"
#include "Classes/store/StoreLayer.h"
#include "engine/layout/LayoutLoader.h"

using StoreSceneLayoutLoader = engine::LayoutLoader<StoreLayer>;

bool StoreScene::init() {
    StoreSceneLayoutLoader::registerAs("StoreScene");
    m_layoutPath = "ui/ui_store.lyti";
    return BaseScene::init();
}

engine::Scene* screens::storeScene() {
    return engine::create<StoreScene>();
}
