#include "Classes/hub/MapScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonList.h"
#include "Classes/hub/AchievementListCell.h"
#include "Classes/hub/MapLayer.h"
#include "Classes/hub/StageListCell.h"
#include "engine/layout/LoaderRegistry.h"

engine::Scene* screens::mapScene() {
    return engine::create<MapScene>();
}

bool MapScene::init() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<MapLayer>("MapScene");
    loaders.add<Map>("Map");
    loaders.add<DungeonList>("DungeonList");
    loaders.add<StageListCell>("StageListCell");
    loaders.add<RewardCard>("RewardCard");
    loaders.add<RewardLayer>("RewardLayer");
    loaders.add<AchievementListCell>("AchievementListCell");
    loaders.add<AchievementList>("AchievementList");
    m_layoutPath = "ui/ui_map_android.lyti";
    return BaseScene::init();
}
