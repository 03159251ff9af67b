/*
 * Runs two phases that share one bar. Outside a fever, charge adds to the gauge and update drains
 * it; a true result from charge is the cue to call start. During the fever, update shows the time
 * left on the same bar, and its true result is the cue to call end. Call attach before the rest,
 * because it stores the layer and the maximum they work with.
 */
#include "Classes/widgets/FeverGauge.h"

#include "Classes/state/GameState.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

#include <algorithm>

namespace {

constexpr int kTitleZ = 10;
constexpr const char* kOutTimeline = "out";

} // namespace

void FeverGauge::attach(engine::Node* layer, Bar* bar) {
    m_layer = layer;
    m_bar = bar;
    m_maximum = gameState().getFeverMaxValue();
    show(0, m_maximum);
}

bool FeverGauge::charge() {
    if (m_on)
        return false;
    m_gauge = std::min(m_gauge + gameState().getFeverIncresePerTap(), m_maximum);
    // Zero means that no update has run since the last tap, so a second tap in the same frame
    // earns no bonus. With 0.2 s and 0.05 s of slack, a tap after 0.24 s still earns it.
    if (sinceLastTap > 0 && sinceLastTap <= m_fastTapSeconds + m_slackSeconds)
        m_gauge = std::min(m_gauge + gameState().getFeverIncresePerFastTap(), m_maximum);
    show(m_gauge, m_maximum);
    sinceLastTap = 0;
    // The exact comparison holds, because min stores m_maximum itself once the gauge reaches it.
    return m_gauge == m_maximum;
}

void FeverGauge::start(int backdropZ) {
    removeBanners(); // those of the last fever may still be on their way out
    m_on = true;
    m_gauge = 0;
    m_timeLeft = gameState().getFeverDuration();
    SoundManager::sharedManager()->playFX(FX_FEVER);
    m_layer->add(Utils::readNodeFromLayout("ui/ani_fever_bcolor.lyti"), backdropZ, kBackdropTag);
    m_layer->add(Utils::readNodeFromLayout("ui/ani_fever.lyti"), backdropZ, kAnimationTag);
    m_layer->add(Utils::readNodeFromLayout("ui/ani_fever_title.lyti"), kTitleZ, kTitleTag);
}

bool FeverGauge::update(float dt) {
    // Done in both phases, so that coins still in the air when a fever ends go on falling.
    m_coins.update(dt);
    if (m_on) {
        m_timeLeft = std::max(m_timeLeft - dt, 0.f);
        show(m_timeLeft, gameState().getFeverDuration());
        return m_timeLeft == 0;
    }
    m_gauge =
        std::max(m_gauge - gameState().getFeverDecreaseOnTime(), 0.f); // so much a frame, however long it took
    show(m_gauge, m_maximum);
    sinceLastTap += dt;
    return false;
}

void FeverGauge::end() {
    // Clears the flag and tests its old value in one step, so a second call does nothing.
    if (!std::exchange(m_on, false))
        return;
    // One of the three banners reports the end of its timeline, and that report removes all three.
    if (auto* timelines = engine::Timelines::of(m_layer->child(kAnimationTag)))
        timelines->setDelegate(this);
    for (const int tag : {kBackdropTag, kAnimationTag, kTitleTag})
        engine::Timelines::playOn(m_layer->child(tag), kOutTimeline);
}

bool FeverGauge::dropGold(engine::Vec2 point) {
    if (!m_on)
        return false;
    m_coins.addGold(m_layer, point);
    m_coins.addGold(m_layer, point);
    SoundManager::sharedManager()->playFX(FX_COIN_FEVER2);
    gameState().gainGold(1);
    return true;
}

void FeverGauge::completedAnimationSequenceNamed(const std::string& name) {
    if (name == kOutTimeline)
        removeBanners();
}

void FeverGauge::show(float part, float whole) {
    const float ratio = filledShare(gaugeRatio(part, whole));
    // Unanimated, the bar takes the ratio over on its next visit.
    if (m_bar)
        m_bar->updateRatio(ratio, ratio, false, 0);
}

void FeverGauge::removeBanners() {
    for (const int tag : {kBackdropTag, kAnimationTag, kTitleTag})
        Utils::removeAllChildWithTag(tag, m_layer);
}
