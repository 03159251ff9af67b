/*
 * Prepares the collection scene: init registers a loader for each of four view classes under a
 * layout name, sets the layout path and then hands over to BaseScene::init, so that both are in
 * place by the time the base class runs.
 */
#include "Classes/collection/CollectionScene.h"

#include "Classes/app/Screens.h"
#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/EvolutionResultView.h"
#include "Classes/collection/EvolutionView.h"
#include "Classes/collection/MonsterDetailView.h"
#include "engine/layout/LayoutLoader.h"

using CollectionSceneLayoutLoader = engine::LayoutLoader<CollectionLayer>;
using MonsterDetailViewLayoutLoader = engine::LayoutLoader<MonsterDetailView>;
using EvolutionViewLayoutLoader = engine::LayoutLoader<EvolutionView>;
using EvolutionResultViewLayoutLoader = engine::LayoutLoader<EvolutionResultView>;

bool CollectionScene::init() {
    // The name CollectionScene stands for the CollectionLayer class here, not for the scene
    // itself.
    CollectionSceneLayoutLoader::registerAs("CollectionScene");
    MonsterDetailViewLayoutLoader::registerAs("MonsterDetailView");
    EvolutionViewLayoutLoader::registerAs("EvolutionView");
    EvolutionResultViewLayoutLoader::registerAs("EvolutionResultView");
    m_layoutPath = "ui/ui_collection.lyti";
    return BaseScene::init();
}

engine::Scene* screens::collectionScene() {
    return engine::create<CollectionScene>();
}
