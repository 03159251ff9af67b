#include "Classes/egg/GameScene.h"

#include "Classes/app/Screens.h"
#include "Classes/egg/GameLayer.h"
#include "engine/layout/LoaderRegistry.h"

bool GameScene::init() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<GameLayer>("GameScene");
    loaders.add<Menu>("Menu");
    m_layoutPath = "ui/ui_game.lyti";
    return BaseScene::init();
}

engine::Scene* screens::gameScene() {
    return engine::create<GameScene>();
}
