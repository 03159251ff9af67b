#include "Classes/store/StoreScene.h"

#include "Classes/app/Screens.h"
#include "Classes/store/StoreLayer.h"
#include "engine/layout/LoaderRegistry.h"

bool StoreScene::init() {
    engine::LoaderRegistry::shared().add<StoreLayer>("StoreScene");
    m_layoutPath = "ui/ui_store.lyti";
    return BaseScene::init();
}

engine::Scene* screens::storeScene() {
    return engine::create<StoreScene>();
}
