#include "Classes/title/IntroScene.h"

#include "Classes/app/Screens.h"
#include "Classes/title/IntroLayer.h"
#include "engine/layout/LoaderRegistry.h"

engine::Scene* screens::introScene() {
    return engine::create<IntroScene>();
}

bool IntroScene::init() {
    m_layoutPath = "ui/ui_intro.lyti";
    engine::LoaderRegistry::shared().add<IntroLayer>("IntroScene");
    return BaseScene::init();
}
