/*
 * Ties the battle layer to its layout, with loader and path in place before BaseScene::init(), and
 * defines the factory for the scene.
 */
#include "Classes/dungeon/DungeonScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonLayer.h"
#include "engine/layout/LayoutLoader.h"

using DungeonSceneLayoutLoader = engine::LayoutLoader<DungeonLayer>;

bool DungeonScene::init() {
    DungeonSceneLayoutLoader::registerAs("DungeonScene");
    m_layoutPath = "ui/ui_dungeon.lyti";
    return BaseScene::init();
}

engine::Scene* screens::dungeonScene() {
    return engine::create<DungeonScene>();
}
