/*
 * Registers for the popup's closing, which starts a 0.1 second timer that leads to the intro scene
 * without a transition.
 */
#include "Classes/app/BlankScene.h"

#include "Classes/app/Screens.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr float kContinueDelay = 0.1f;

} // namespace

bool BlankScene::init() {
    // Set before the popup is asked for, so that a closing reported at once still reaches this
    // scene.
    PlatformHelper::sharedHelper()->setDelegate(this);
    PlatformHelper::sharedHelper()->showATTPopup();
    return BaseScene::init();
}

void BlankScene::onCloseATTPopup() {
    timers().once("continue", kContinueDelay, [this] { onContinue(); });
}

void BlankScene::onContinue() {
    screens::go(screens::introScene, screens::Transition::None);
}
