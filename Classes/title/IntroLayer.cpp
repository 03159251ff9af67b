/*
 * Stages the title screen up to the point where its start button answers. On entry a cover hides
 * the screen, the age notice may hold it back, the intro animation starts beneath, and the end of
 * the fade sets m_ready. Leaving takes this object out of the services that call it back, and the
 * back key asks before ending the app.
 */
#include "Classes/title/IntroLayer.h"

#include "Classes/widgets/SettingsDialog.h"
#include "engine/actions/Actions.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "framework/KeloUtil.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameUtils.h"

namespace act = engine::act;

namespace {

constexpr int kCoverZ = 5;
constexpr float kCoverHold = 0.5f, kCoverFade = 1;
// The notice is gone after 3 + 0.3 = 3.3 seconds, inside the 4.5 for which the intro waits. Keep
// the delay above that sum, or the intro starts while the notice still shows.
constexpr float kAgeNoticeHold = 3, kAgeNoticeFade = 0.3f, kAgeNoticeDelay = 4.5f;
constexpr int kExitBox = 0, kConfirmButton = 0;
constexpr const char* kEligibilityCheckedKey = "has_been_checked_social_eligible";

/// The chat stays off until the player asks for it and the host allows it.
void switchChatOffOnFirstRun() {
    auto& defaults = engine::UserDefaults::shared();
    // An unset flag reads as false, so this passes once per installation's stored defaults;
    // afterwards the player's own choice is left alone.
    if (defaults.getBool(kEligibilityCheckedKey))
        return;
    defaults.setBool(settingsDialog::kChatOnKey, false);
    defaults.setBool(kEligibilityCheckedKey, true);
}

} // namespace

void IntroLayer::bindLayout(engine::Bindings& b) {
    b.selector("onStart", this, &IntroLayer::onStart);
    b.selector("onSetting", this, &IntroLayer::onSetting);
}

void IntroLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    NxGamePatcher::sharedInstance()->setHandlerImpl(this);

    auto* cover = engine::create<engine::ColorLayer>(engine::Color{});
    add(cover, kCoverZ);
    const float delay = showAgeNotice();
    // Without the notice the cover holds 0.5 seconds and fades for 1, so the start button answers
    // after 1.5; with it, after 6.
    cover->run(act::sequence({act::delay(delay + kCoverHold), act::fadeTo(kCoverFade, 0),
                              act::callWithNode([this](engine::Node& faded) { fadeOutLogo(faded); })}));
    // Starts while the cover is still up, half a second before it begins to fade.
    timers().once("intro", delay, [this] { startAnimation(); });

    switchChatOffOnFirstRun();
}

float IntroLayer::showAgeNotice() {
    if (KeloUtil::getCurrentLanguageCode() != "ko")
        return 0;
    if (auto* notice = engine::Sprite::fromFile("lytResources/intro_grb.png")) {
        notice->setPosition(size().center());
        add(notice, kCoverZ);
        notice->run(act::sequence({act::delay(kAgeNoticeHold), act::fadeTo(kAgeNoticeFade, 0), act::hide()}));
    }
    // Returned even if the picture could not be loaded, so the wait in Korean is the same either
    // way.
    return kAgeNoticeDelay;
}

void IntroLayer::fadeOutLogo(engine::Node& cover) {
    cover.detach();
    m_ready = true;
}

void IntroLayer::startAnimation() {
    engine::Timelines::playOn(this, "play");
    SoundManager::sharedManager()->playFX(FX_INTRO);
}

void IntroLayer::onExitStage() {
    stopAll();
    removeAll();
    NxGamePatcher::sharedInstance()->setHandlerImpl(nullptr);
    // The hub is on the stage by now, and may have taken over already.
    if (auto* service = PlayerAPIManager::sharedManager(); service->getDelegate() == this)
        service->setDelegate(nullptr);
    if (auto* helper = PlatformHelper::sharedHelper(); helper->getDelegate() == this)
        helper->setDelegate(nullptr);
    BaseLayer::onExitStage();
}

void IntroLayer::onBackBtnClicked() {
    NxGameMsgBox::sharedInstance()->show(this, kExitBox, localized("notice"), localized("msg_exit"),
                                         localized("ok"), localized("cancel"));
}

void IntroLayer::onNxGameMsgBoxResult(int /*tag*/, int button) {
    // The first button is the "ok" one. Any other answer just leaves the title screen as it was.
    if (button == kConfirmButton)
        NxGameUtils::sharedInstance()->terminateApp();
}
