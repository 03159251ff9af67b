#include "Classes/explore/SearchScene.h"

#include "Classes/app/Screens.h"
#include "Classes/explore/QuestList.h"
#include "Classes/explore/SearchLayer.h"
#include "engine/layout/LoaderRegistry.h"

bool SearchScene::init() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<SearchLayer>("SearchScene");
    loaders.add<QuestAcceptNode>("QuestAcceptNode");
    loaders.add<QuestRewardNode>("QuestRewardNode");
    loaders.add<QuestList>("QuestList");
    m_layoutPath = "ui/ui_search.lyti";
    return BaseScene::init();
}

engine::Scene* screens::searchScene() {
    return engine::create<SearchScene>();
}
