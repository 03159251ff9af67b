/*
 * Creates the title scene; init sets the layout path and registers the IntroLayer loader before it
 * hands over to BaseScene::init.
 */
#include "Classes/title/IntroScene.h"

#include "Classes/app/Screens.h"
#include "Classes/title/IntroLayer.h"
#include "engine/layout/LayoutLoader.h"

using IntroSceneLayoutLoader = engine::LayoutLoader<IntroLayer>;

engine::Scene* screens::introScene() {
    return engine::create<IntroScene>();
}

bool IntroScene::init() {
    m_layoutPath = "ui/ui_intro.lyti";
    IntroSceneLayoutLoader::registerAs("IntroScene");
    return BaseScene::init();
}
