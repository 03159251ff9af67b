/*
 * Sets up the egg screen, draws its counter and crack, and runs fever mode. Entering takes the
 * egg, its hit points and the stage from the game state, and initView() then loads an unfinished
 * game before it draws. The counter and the crack are derived from m_hitPoints and m_damage, so a
 * change to either shows after updateCount() and updateCrack(). The frame update advances the
 * fever gauge and ends the mode when the gauge says so.
 */
#include "Classes/egg/GameLayer.h"

#include "Classes/state/GameState.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

namespace act = engine::act;

namespace {

constexpr int kShoreStage = 3, kPeakStage = 5; // their eggs lie in sand and snow
constexpr engine::Vec2 kTutorialArrowPoint{430, 470};
constexpr float kTutorialArrowScale = 1.5f;

struct DigitRow {
    float left, step, scale;
};
// Both rows are centred on x = 320: four digits stand at 140, 260, 380 and 500, three at 160, 320
// and 480.
constexpr DigitRow kFourDigits{140, 120, 0.8f}, kOtherDigits{160, 160, 1};
constexpr float kDigitsBelowStatusBar = _ADDITIONAL_UI_HEIGHT + 250;

constexpr int kTintAction = 1;
constexpr float kTintSeconds = 0.5f;
constexpr engine::Color kFeverTint{125, 125, 125, 255}, kNoTint{255, 255, 255, 255};

} // namespace

std::string GameLayer::levelText() {
    return std::to_string(gameState().getUserLevel());
}

void GameLayer::bindLayout(engine::Bindings& b) {
    b.member("m_bgImage", m_bgImage);
    b.member("m_eggImage", m_eggImage);
    b.member("m_nestImage", m_nestImage);
    b.member("m_daggerImage", m_daggerImage);
    b.member("m_crackLine", m_crackLine);
    b.member("m_continueBtn", m_continueBtn);
    b.member("m_effectView", m_effectView);
    b.member("m_itemCountLabel", m_itemCountLabel);
    b.member("m_feverBar", m_feverBar);
    b.selector("onMenu", this, &GameLayer::onMenu);
    b.selector("onDagger", this, &GameLayer::onDagger);
    b.selector("onContinue", this, &GameLayer::onContinue);
}

void GameLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    setTouchEnabled(true);
    SoundManager::sharedManager()->playBG(BG_NORMAL, true);
    engine::FrameCache::shared().loadSheet("lytResources/ui001.plist");
    // The hit points are looked up by this id, so it has to be read first.
    m_eggId = gameState().getEggIDForCurrentStage();
    m_hitPoints = gameState().getEggHp(m_eggId);
    m_stage = gameState().getSelectedStage();
    m_damage = 0;
    m_fever.attach(this, m_feverBar);
    initView();
    startUpdates();
    startObservingState();
}

void GameLayer::onExitStage() {
    stopObservingState();
    stopAll();
    removeAll();
    BaseLayer::onExitStage();
}

bool GameLayer::isLeaving() {
    return engine::Director::shared().isChangingScene();
}

void GameLayer::leave(screens::Factory screen, screens::Transition transition) {
    // The screen lives on through a cross-fade, in which the automatic return or the back key could leave again.
    if (!isLeaving())
        screens::go(screen, transition);
}

void GameLayer::initView() {
    m_statusBar = Utils::addStatusBar(this, true);
    // Comes ahead of the picture, crack and counter, so that they are drawn from whatever values
    // the load brings back.
    if (gameState().isGameNotFinished())
        loadGameData();

    if (m_eggImage) {
        m_eggImage->setFile(eggPicture());
        // Remembers where the layout put the egg, before anything here moves it.
        m_eggHome = m_eggImage->position();
    }
    nodes::showFile(m_bgImage, strutil::format("lytResources/stage%d_mainplay_bg.png", m_stage));
    nodes::show(m_nestImage, m_stage != kShoreStage && m_stage != kPeakStage);
    updateCrack();
    updateItemCount();

    // Gives layout nodes and the status bar one common stacking order. A node that is null is
    // passed over.
    const std::pair<engine::Node*, Z> order[] = {{m_statusBar, kStatusBarZ},  {m_eggImage, kEggZ},
                                                 {m_feverBar, kAboveEggZ},    {child(kGaugeFrameTag), kEggZ},
                                                 {m_nestImage, kNestZ},       {buttons(), kControlsZ},
                                                 {m_daggerImage, kControlsZ}, {m_itemCountLabel, kControlsZ}};
    for (const auto& [node, z] : order)
        if (node)
            node->setZOrder(z);

    // Needs the status bar in place, because the digits hang at a fixed distance below it.
    updateCount();
    if (gameState().getUserLevel() > 1)
        return;
    if (auto* arrow = nodes::addLayout(this, "ui/ui_tutorial_arrow_play.lyti", kTutorialArrowPoint, kFrontZ,
                                       kTutorialArrowTag))
        arrow->setScale(kTutorialArrowScale);
}

void GameLayer::updateCount() {
    removeDigits();
    // Gone with the egg. A throw at an egg that gives way at its first strike may still have volleys to come.
    if (m_captured)
        return;
    // The width comes from the full hit points, not from what is left, so the row keeps its length
    // as the egg wears down: 1200 with 1150 damage shows 0050, and 80 untouched shows 080.
    // Widening to 64 bits keeps abs() defined for the lowest int.
    const size_t width = std::max<size_t>(std::to_string(std::abs(int64_t{m_hitPoints})).size(), 3);
    std::string text = std::to_string(hitPointsLeft());
    // Relies on the text being no longer than the width, since the unsigned difference would wrap.
    // That holds while m_damage is not negative.
    text.insert(0, width - text.size(), '0');

    const DigitRow& row = width == 4 ? kFourDigits : kOtherDigits;
    const float y = std::trunc((m_statusBar ? m_statusBar->position().y : size().height) - kDigitsBelowStatusBar);
    for (size_t i = 0; i < width; ++i) {
        auto* digit = engine::Sprite::fromFrame(std::string("number_") + text[i] + ".png");
        if (!digit)
            continue;
        digit->setPosition({row.left + row.step * i, y});
        digit->setScale(row.scale);
        add(m_digits.emplace_back(digit), kAboveEggZ);
    }
}

void GameLayer::removeDigits() {
    // The member is emptied before the nodes go, so m_digits never lists a digit that has been
    // removed.
    for (engine::Sprite* digit : std::exchange(m_digits, {}))
        removeNode(digit);
}

void GameLayer::updateCrack() {
    // An egg that has given way shows a full crack whatever its numbers say, which matters for one
    // without hit points.
    if (m_crackLine)
        m_crackLine->ratio = hasGivenWay() ? 1 : gaugeRatio(m_damage, m_hitPoints);
}

void GameLayer::update(float dt) {
    // startFeverMode() turns touches off, and this turns them on again at the first frame that
    // finds the gauge on.
    if (m_fever.isOn())
        enableTouch();
    if (m_fever.update(dt))
        endFeverMode();
}

void GameLayer::startFeverMode() {
    disableTouch();
    m_fever.start(kBehindEggZ);
    showControls(false);
    // The tint repeats without end, so it carries a tag by which endFeverMode() can stop it and
    // leave the egg's other actions running.
    if (m_eggImage)
        m_eggImage->run(act::forever(act::sequence(
                            {act::tintTo(kTintSeconds, kFeverTint), act::tintTo(kTintSeconds, kNoTint)})),
                        kTintAction);
}

void GameLayer::endFeverMode() {
    m_fever.end();
    showControls(true);
    // The continue button shares its parent with the controls just shown, so it is hidden by
    // itself. It belongs to the capture, where showContinueBtn() brings it up.
    nodes::show(m_continueBtn, false);
    if (m_eggImage) {
        m_eggImage->stopAction(kTintAction);
        // The loop may have been stopped at any shade, so the egg fades back to its own colour
        // from there.
        m_eggImage->run(act::tintTo(kTintSeconds, kNoTint));
    }
}

void GameLayer::showControls(bool shown) {
    nodes::show(buttons(), shown);
    nodes::show(m_itemCountLabel, shown);
    nodes::show(m_daggerImage, shown);
}
