/*
 * Prepares the exploration scene by registering the layout loaders for its layer, popups and list
 * entries and choosing its layout.
 */
#include "Classes/explore/SearchScene.h"

#include "Classes/app/Screens.h"
#include "Classes/explore/QuestList.h"
#include "Classes/explore/SearchLayer.h"
#include "engine/layout/LayoutLoader.h"

using SearchSceneLayoutLoader = engine::LayoutLoader<SearchLayer>;
using QuestAcceptNodeLayoutLoader = engine::LayoutLoader<QuestAcceptNode>;
using QuestRewardNodeLayoutLoader = engine::LayoutLoader<QuestRewardNode>;
using QuestListLayoutLoader = engine::LayoutLoader<QuestList>;

bool SearchScene::init() {
    // Keep the registrations and the path ahead of BaseScene::init(), which takes over with both
    // in place.
    SearchSceneLayoutLoader::registerAs("SearchScene");
    QuestAcceptNodeLayoutLoader::registerAs("QuestAcceptNode");
    QuestRewardNodeLayoutLoader::registerAs("QuestRewardNode");
    QuestListLayoutLoader::registerAs("QuestList");
    m_layoutPath = "ui/ui_search.lyti";
    return BaseScene::init();
}

engine::Scene* screens::searchScene() {
    return engine::create<SearchScene>();
}
