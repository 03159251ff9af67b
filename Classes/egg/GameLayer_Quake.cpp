/*
 * Plays out the end of an egg whose hit points are gone. quake blocks touches and shakes the egg,
 * then a timer leads to quakeEnded, which either breaks the egg or turns a common one into a rare
 * one. The rare path runs the warning, appearRareEgg and changeToRareEgg on further timers, and
 * the last of them lets touches in again. m_hatching stays set through the shake and the warning
 * and is cleared when the rare egg appears.
 */
#include "Classes/egg/GameLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Rolls.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

namespace act = engine::act;

namespace {

constexpr int kQuakeSwings = 40, kQuakeBlinks = 6, kWarningBlinks = 10;
constexpr float kQuakeStepSeconds = 0.02f, kQuakeReach = 20, kBlinkStepSeconds = 0.1f;
constexpr float kWarningSeconds = 3, kRareRevealSeconds = 0.6f;
constexpr engine::Color kBlack{0, 0, 0, 255}, kQuakeWhite{255, 255, 255, 204}, kWarningRed{255, 0, 0, 204};

struct Ticker {
    engine::Vec2 anchor, start;
    float travel;
};
// The first strip hangs by its left edge and runs left, the second by its right edge from x = 640
// and runs right; 1920 in 3 seconds is 640 a second.
constexpr Ticker kTickers[] = {{{0, 0.5f}, {0, 800}, -1920}, {{1, 0.5f}, {640, 150}, 1920}};
constexpr int kTickerWords = 14;
constexpr float kTickerWidth = 6400;

} // namespace

void GameLayer::quake() {
    m_hatching = true;
    PlatformHelper::sharedHelper()->vibrateDevice();
    disableTouch();
    SoundManager::sharedManager()->stopBG();
    SoundManager::sharedManager()->playFX(FX_HEARTBEAT);
    if (m_eggImage) {
        // One swing goes 20 left, 40 right and 20 left again, so it ends where it began.
        const act::Ptr out = act::moveBy(kQuakeStepSeconds, {-kQuakeReach, 0});
        const act::Ptr across = act::moveBy(kQuakeStepSeconds, {2 * kQuakeReach, 0});
        // The last hit's shake runs at the same time and would leave the egg beside its place.
        m_eggImage->run(act::sequence(
            {act::repeat(act::sequence({out, across, out}), kQuakeSwings), act::moveTo(0, m_eggHome)}));
    }
    // 40 swings of three steps at 0.02 seconds make 2.4 seconds. The timer is separate from the
    // action, so quakeEnded follows even without an image.
    timers().once({}, kQuakeSwings * 3 * kQuakeStepSeconds, [this] { quakeEnded(); });
    nodes::addLayout(this, "effect/effect_egg_quake.lyti", kCentre, kBehindEggZ);
    showBlinkEffect(kQuakeBlinks);
}

void GameLayer::quakeEnded() {
    const int roll = rolls::percent();
    if (!m_rare && roll < gameState().getProbabilityOfFindingRareEgg()) {
        m_rare = true;
        SoundManager::sharedManager()->playFX(FX_WARNING);
        showWarningEffect();
        timers().once({}, kWarningSeconds, [this] { appearRareEgg(); });
        // The common egg is counted here, because the break that follows later is booked as a rare
        // one.
        gameState().increseBreakEggCountForAchievement();
        gameState().saveUserData(false);
        return;
    }

    stopUpdates();
    if (m_rare)
        gameState().increseBreakRareEggCountForAchievement();
    else
        gameState().increseBreakEggCountForAchievement();
    breakEgg();
    if (m_fever.isOn())
        endFeverMode();
}

void GameLayer::appearRareEgg() {
    SoundManager::sharedManager()->playBG(BG_RARE, true);
    nodes::addLayout(this, "effect/effect_rare_egg.lyti", kCentre, kFrontZ);
    timers().once({}, kRareRevealSeconds, [this] { changeToRareEgg(); });
    nodes::show(m_eggImage, true);
    nodes::show(m_crackLine, true);
    // The id comes first because the hit points are looked up by it. Damage starts again from 0,
    // so the rare egg must be worn down in full.
    m_eggId = gameState().getRareEggIDForCurrentStage();
    m_damage = 0;
    m_hitPoints = gameState().getEggHp(m_eggId);
    m_hatching = false;
    updateCrack();
    updateCount();
}

void GameLayer::changeToRareEgg() {
    // Finger tracking starts afresh before touches are let in, 0.6 seconds after the rare egg
    // appeared.
    m_fingers.reset();
    nodes::showFile(m_eggImage, eggPicture());
    enableTouch();
}

void GameLayer::showBlinkEffect(int times) {
    flash(kQuakeWhite, times);
}

void GameLayer::showWarningEffect() {
    nodes::addLayout(this, "effect/effect_egg_alarm.lyti", kCentre, kBehindEggZ);
    flash(kWarningRed, kWarningBlinks);
    std::string text;
    for (int i = 0; i < kTickerWords; ++i)
        text += "WARNING! ";
    for (const Ticker& ticker : kTickers) {
        auto* label = engine::create<engine::BitmapLabel>(text, "lytResources/font1.fnt", kTickerWidth);
        if (!label)
            continue;
        label->setAnchor(ticker.anchor);
        label->setPosition(ticker.start);
        label->run(act::sequence({act::moveBy(kWarningSeconds, {ticker.travel, 0}), act::remove()}));
        nodes::addLayout(this, "effect/effect_warning_tape.lyti", {kCentre.x, ticker.start.y}, kFrontZ);
        add(label, kFrontZ);
    }
}

void GameLayer::flash(engine::Color color, int times) {
    if (!m_effectView)
        return;
    auto* light = engine::create<engine::ColorLayer>(color);
    // Black lies beneath the light and shows through whenever the light fades.
    m_effectView->add(engine::create<engine::ColorLayer>(kBlack));
    m_effectView->add(light);
    // One blink lasts 0.2 seconds, so the quake's six take 1.2 of its 2.4 seconds and the
    // warning's ten take 2 of its 3.
    const act::Ptr blink = act::sequence({act::fadeTo(kBlinkStepSeconds, 0), act::fadeTo(kBlinkStepSeconds, 255)});
    // The callback empties the whole effect view, not just these two layers.
    light->run(act::sequence({act::repeat(blink, times), act::call([this] { removeEffect(); })}));
}

void GameLayer::removeEffect() {
    if (m_effectView)
        m_effectView->removeAll();
}
