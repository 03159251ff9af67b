/*
 * Breaks the egg and hands over its monster. breakEgg() sends the two halves flying and calls
 * monsterCaptured(), which draws the monster, records it, starts its entrance and closes the egg's
 * books in the game state. Timers then carry the scene on: the text comes after 1 second, the
 * continue button 2 seconds later, and the automatic return 9 seconds after the text unless a menu
 * is open. A draw that gives no known monster follows the same path with a substitute text and no
 * name plate.
 */
#include "Classes/egg/GameLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameWebLog.h"

namespace act = engine::act;

namespace {

struct Half {
    const char* part;
    engine::Vec2 point;
    float side;
};
// The side is the sign of both turn and flight: the left half turns to -45 degrees while it moves
// 750 to the left, and the right half mirrors it.
constexpr Half kHalves[] = {{"_l", {262, 368}, -1}, {"_r", {390, 368}, 1}};
constexpr float kHalfScale = 1.251f, kHalfSeconds = 0.5f, kHalfDegrees = 45, kHalfFlight = 750;

constexpr engine::Vec2 kHatchPoint{320, 320}, kHop{0, 50}, kBubblePoint{300, 370};
constexpr float kMonsterScale = 0.5985f, kGrowSeconds = 0.1f, kHopSeconds = 1, kHopHeight = 120,
                kBubbleDelay = 0.7f;

constexpr engine::Vec2 kTextBoxPoint{320, 681}, kTextPoint{269, 120}, kNamePoint{320, 176};
constexpr engine::Size kTextSize{470, 135};
constexpr float kTextFontSize = 30, kTextBoxSeconds = 0.3f, kContinueDelay = 2, kReturnDelay = 9;
constexpr int kNameTag = 1;

} // namespace

void GameLayer::breakEgg() {
    removeNode(child(kTutorialArrowTag));
    nodes::show(m_eggImage, false);
    // onContinue() ignores presses while touches are off, so they have to be on by the time its
    // button appears.
    enableTouch();
    for (const auto& [part, point, side] : kHalves) {
        auto* half = engine::Sprite::fromFile(eggPicture(part));
        if (!half)
            continue;
        half->setPosition(point);
        half->setScale(kHalfScale);
        // Turn and flight run together for half a second, and the half then removes itself, so no
        // reference to it is kept.
        half->run(act::sequence({act::spawn({act::rotateTo(kHalfSeconds, side * kHalfDegrees),
                                             act::moveBy(kHalfSeconds, {side * kHalfFlight, 0})}),
                                 act::remove()}));
        add(half, kEggZ);
    }
    monsterCaptured();
    nodes::show(child(kGaugeFrameTag), false);
    nodes::show(m_feverBar, false);
}

void GameLayer::monsterCaptured() {
    // Set before m_hatching is cleared, so hasGivenWay() stays true throughout. It also keeps
    // updateCount() from drawing digits again after they are removed below.
    m_captured = true;
    m_hatching = false;
    removeDigits();
    nodes::addLayout(this, "effect/effect_egg_break.lyti", kHatchPoint, kBehindEggZ);

    const std::string id = gameState().getRandomMonsterFromEgg(m_eggId);
    m_monster = gameState().getMonsterInfo(id);
    // Without a known monster nothing is recorded or shown, but the text, the scores and the
    // clean-up below still follow.
    if (m_monster) {
        recordMonster(id);
        showMonster();
    }
    // Waits as long as the monster's hop lasts, so the text box opens when it has landed.
    timers().once({}, kHopSeconds, [this] { showCapturedMonsterText(); });

    gameState().breakEggComplete();
    // Both figures are read after the monster is recorded and the break is completed, so they
    // reflect this catch.
    PlatformHelper::sharedHelper()->setGameCenterScore(gameState().getEggBreakCount());
    PlatformHelper::sharedHelper()->setCollectedMonsterCount(gameState().getNumberOfCollectedMonsters());
    gameState().deleteGameData();
}

void GameLayer::recordMonster(const std::string& id) {
    gameState().gainMonster(id);
    // With no leader yet, the monster just caught takes the post, and this is saved at once. A
    // later catch leaves the leader alone.
    if (gameState().getLeaderID().empty()) {
        gameState().setLeader(id);
        gameState().saveUserData(false);
        if (m_statusBar)
            m_statusBar->updateLeader();
    }
    NxGameWebLog::sharedInstance()->log("monster", "uid", id, "egg_id", m_eggId, "user_level", levelText());
}

void GameLayer::showMonster() {
    if (auto* monster = engine::Sprite::fromFile("lytResources/" + m_monster->getImagePath_detail())) {
        monster->setPosition(kHatchPoint);
        monster->setScale(0);
        // Grows from nothing in 0.1 seconds while the hop goes on for a full second. The hop ends
        // 50 higher than it began.
        monster->run(
            act::spawn({act::scaleTo(kGrowSeconds, kMonsterScale), act::jumpBy(kHopSeconds, kHop, kHopHeight, 1)}));
        add(monster, kFrontZ);
    }
    // The sound and the bubble come at 0.7 seconds, while the monster is still in the air.
    timers().once({}, kBubbleDelay, [this] {
        SoundManager::sharedManager()->playFX(FX_MONSTER_CAPTURE);
        nodes::addLayout(this, "effect/effect_bubble.lyti", kBubblePoint, kFrontZ);
    });
}

void GameLayer::showCapturedMonsterText() {
    engine::FrameCache::shared().loadSheet("lytResources/ui002.plist");
    if (auto* box = engine::Sprite::fromFrame("monster_info_textbox.png")) {
        auto* words =
            engine::create<engine::Label>(m_monster ? m_monster->getMention_first() : localized("str.egg.empty"),
                                          "Arial-BoldMT", kTextFontSize, kTextSize);
        words->setPosition(kTextPoint);
        words->setColor({0, 0, 0, 255});
        // As a child of the box, the text grows with it from scale 0, and its position counts from
        // the box and not from the screen.
        box->add(words);
        box->setPosition(kTextBoxPoint);
        box->setScale(0);
        box->run(act::scaleTo(kTextBoxSeconds, 1.f));
        add(box, kFrontZ);
    }
    if (m_monster) {
        engine::Node* plate = nodes::addLayout(this, "ui/ui_monster_name.lyti", kNamePoint, kFrontZ);
        nodes::write(plate, kNameTag, m_monster->getName());
    }

    // Counted from the text, not from the break, so the button appears about 3 seconds after the
    // egg gives way.
    timers().once({}, kContinueDelay, [this] { showContinueBtn(); });
    if (!m_menu) // a menu opened since the break holds the screen as well
        timers().once(kReturnTimer, kReturnDelay, [this] { switchToSearch(); });
    if (m_statusBar) {
        m_statusBar->updateAtkLabel();
        m_statusBar->updateHpLabel();
    }
}

void GameLayer::showContinueBtn() {
    nodes::show(m_continueBtn, true);
}

void GameLayer::onContinue() {
    // The second test keeps a repeated press during the cross-fade from advancing the phase twice.
    // The timed return calls switchToSearch() directly and leaves the phase as it is.
    if (!m_acceptsTouch || isLeaving())
        return;
    gameState().setStagePhase(gameState().getStagePhase() + 1);
    switchToSearch();
}

void GameLayer::switchToSearch() {
    leave(screens::searchScene, screens::Transition::CrossFade);
}
