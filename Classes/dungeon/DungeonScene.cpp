#include "Classes/dungeon/DungeonScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonLayer.h"
#include "engine/layout/LoaderRegistry.h"

bool DungeonScene::init() {
    engine::LoaderRegistry::shared().add<DungeonLayer>("DungeonScene");
    m_layoutPath = "ui/ui_dungeon.lyti";
    return BaseScene::init();
}

engine::Scene* screens::dungeonScene() {
    return engine::create<DungeonScene>();
}
