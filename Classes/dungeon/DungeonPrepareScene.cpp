#include "Classes/dungeon/DungeonPrepareScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonPrepareLayer.h"
#include "engine/layout/LoaderRegistry.h"

bool DungeonPrepareScene::init() {
    engine::LoaderRegistry::shared().add<DungeonPrepareLayer>("DungeonPrepareScene");
    m_layoutPath = "ui/ui_dungeon_prepare.lyti";
    return BaseScene::init();
}

engine::Scene* screens::dungeonPrepareScene() {
    return engine::create<DungeonPrepareScene>();
}
