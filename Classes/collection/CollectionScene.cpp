#include "Classes/collection/CollectionScene.h"

#include "Classes/app/Screens.h"
#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/EvolutionResultView.h"
#include "Classes/collection/EvolutionView.h"
#include "Classes/collection/MonsterDetailView.h"
#include "engine/layout/LoaderRegistry.h"

bool CollectionScene::init() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<CollectionLayer>("CollectionScene");
    loaders.add<MonsterDetailView>("MonsterDetailView");
    loaders.add<EvolutionView>("EvolutionView");
    loaders.add<EvolutionResultView>("EvolutionResultView");
    m_layoutPath = "ui/ui_collection.lyti";
    return BaseScene::init();
}

engine::Scene* screens::collectionScene() {
    return engine::create<CollectionScene>();
}
