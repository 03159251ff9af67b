/*
 * Ties the prepare layer to its layout. The loader is registered and the layout path set before
 * BaseScene::init() runs, and screens::dungeonPrepareScene() creates the scene.
 */
#include "Classes/dungeon/DungeonPrepareScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonPrepareLayer.h"
#include "engine/layout/LayoutLoader.h"

using DungeonPrepareSceneLayoutLoader = engine::LayoutLoader<DungeonPrepareLayer>;

bool DungeonPrepareScene::init() {
    DungeonPrepareSceneLayoutLoader::registerAs("DungeonPrepareScene");
    m_layoutPath = "ui/ui_dungeon_prepare.lyti";
    return BaseScene::init();
}

engine::Scene* screens::dungeonPrepareScene() {
    return engine::create<DungeonPrepareScene>();
}
