/*
 * Builds the egg screen's scene. init registers the loaders for its two layout classes and sets
 * the layout path before it hands over to BaseScene::init.
 */
#include "Classes/egg/GameScene.h"

#include "Classes/app/Screens.h"
#include "Classes/egg/GameLayer.h"
#include "engine/layout/LayoutLoader.h"

using GameSceneLayoutLoader = engine::LayoutLoader<GameLayer>;
using MenuLayoutLoader = engine::LayoutLoader<Menu>;

bool GameScene::init() {
    GameSceneLayoutLoader::registerAs("GameScene");
    MenuLayoutLoader::registerAs("Menu");
    m_layoutPath = "ui/ui_game.lyti";
    return BaseScene::init();
}

engine::Scene* screens::gameScene() {
    return engine::create<GameScene>();
}
