/*
 * Builds the hub's scene. Its init registers a loader for each node class that the hub's layouts
 * may name, chooses the main layout, and leaves the rest to BaseScene.
 */
#include "Classes/hub/MapScene.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonList.h"
#include "Classes/hub/AchievementListCell.h"
#include "Classes/hub/MapLayer.h"
#include "Classes/hub/StageListCell.h"
#include "engine/layout/LayoutLoader.h"

using MapSceneLayoutLoader = engine::LayoutLoader<MapLayer>;
using MapLayoutLoader = engine::LayoutLoader<Map>;
using DungeonListLayoutLoader = engine::LayoutLoader<DungeonList>;
using StageListCellLayoutLoader = engine::LayoutLoader<StageListCell>;
using RewardCardLayoutLoader = engine::LayoutLoader<RewardCard>;
using RewardLayerLayoutLoader = engine::LayoutLoader<RewardLayer>;
using AchievementListCellLayoutLoader = engine::LayoutLoader<AchievementListCell>;
using AchievementListLayoutLoader = engine::LayoutLoader<AchievementList>;

engine::Scene* screens::mapScene() {
    return engine::create<MapScene>();
}

bool MapScene::init() {
    // The text is the name under which the loader is found, so it has to match the class name in
    // the layouts. The registrations stand before BaseScene::init so that the loaders are known by
    // then.
    MapSceneLayoutLoader::registerAs("MapScene");
    MapLayoutLoader::registerAs("Map");
    DungeonListLayoutLoader::registerAs("DungeonList");
    StageListCellLayoutLoader::registerAs("StageListCell");
    RewardCardLayoutLoader::registerAs("RewardCard");
    RewardLayerLayoutLoader::registerAs("RewardLayer");
    AchievementListCellLayoutLoader::registerAs("AchievementListCell");
    AchievementListLayoutLoader::registerAs("AchievementList");
    // Set before the base class's init, which takes no path as an argument.
    m_layoutPath = "ui/ui_map_android.lyti";
    return BaseScene::init();
}
