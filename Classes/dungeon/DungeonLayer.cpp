/*
 * Sets up a battle, keeps its figures on screen and clears it away on exit. onEnterStage gathers
 * the enemy, the hit points and the lineups, and only when the enemy is known does startBattle
 * start the timers and fill the screen. The enemy then strikes on a repeating timer, while the
 * player's taps are accepted after the opening second. The enemy's hit points are not stored but
 * worked out as the maximum less the damage dealt, so the update methods must be called after each
 * change to show it.
 */
#include "Classes/dungeon/DungeonLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/DungeonPictures.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/Daggers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/SoundManager.h"

namespace {

constexpr float kOpeningSeconds = 1;
/// Of a gauge's length, each frame.
constexpr float kGaugeFillStep = 0.065f, kGaugeStep = 0.035f;

// Up to eight icons stand 74 apart; nine or ten move together to 55 so that the row still fits.
constexpr int kMostIcons = 10, kMostIconsSpacedWide = 8, kIconZ = 5;
constexpr engine::Vec2 kIconRow{320, 141};
constexpr float kIconScale = 0.6f, kWideSpacing = 74, kTightSpacing = 55;
constexpr float kSwayDegrees = 4, kSwaySeconds = 0.55f;

engine::act::Ptr sway(float degrees) {
    using namespace engine;
    // Swings between the two angles without end. A negative argument starts the swing the other
    // way, which addTeamIcons uses to make neighbours sway against each other.
    return act::forever(act::sequence({act::rotateTo(kSwaySeconds, degrees, ease::sineInOut),
                                       act::rotateTo(kSwaySeconds, -degrees, ease::sineInOut)}));
}

void showHitPoints(engine::Node* label, Bar* bar, int hitPoints, int full) {
    nodes::write(label, strutil::format("HP %d", hitPoints));
    // Starts from the length now shown, so the gauge slides to its new value instead of jumping.
    if (bar)
        bar->updateRatio(bar->getCurrentScale(), gaugeRatio(hitPoints, full), true, kGaugeStep);
}

} // namespace

// The strings are the names under which the layout finds members and handlers, so they must agree
// with it. The hit-point bars and the cooldown timer are tested for null before use.
void DungeonLayer::bindLayout(engine::Bindings& b) {
    b.member("m_bgImage", m_bgImage);
    b.member("m_enemyImage", m_enemyImage);
    b.member("m_continueBtn", m_continueBtn);
    b.member("m_daggerCountLabel", m_daggerCountLabel);
    b.member("m_potionCountLabel", m_potionCountLabel);
    b.member("m_enemyHpLabel", m_enemyHpLabel);
    b.member("m_userHpLabel", m_userHpLabel);
    b.member("m_coolTimeLabel", m_coolTimeLabel);
    b.member("m_enemyNameLabel", m_enemyNameLabel);
    b.member("m_enemyHpBar", m_enemyHpBar);
    b.member("m_userHpBar", m_userHpBar);
    b.member("m_cooldownTimer", m_cooldownTimer);
    b.member("m_effectNode", m_effectNode);
    b.member("m_feverBar", m_feverBar);
    b.member("m_bossMark", m_bossMark);
    b.selector("onDagger", this, &DungeonLayer::onDagger);
    b.selector("onContinue", this, &DungeonLayer::onContinue);
    b.selector("onPotion", this, &DungeonLayer::onPotion);
}

void DungeonLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    setTouchEnabled(true);
    SoundManager::sharedManager()->playBG(BG_NORMAL, true);
    pictures::loadSheets({"ui001"}); // the common sheet, for what the effects may name from it

    const DataManager& data = *DataManager::sharedManager();
    const std::string enemyId = data.getEnemyIDForCurrentDungeon();
    m_enemy = data.getDungeonMonsterInfo(enemyId);
    if (!m_enemy) {
        // Nothing could end such a battle, and the back key does not leave it.
        engine::log::error("dungeon", "unknown enemy \"%s\"", enemyId.c_str());
        // Marks the battle as over, so that taps, daggers and potions are ignored during the
        // second before the map opens.
        decide();
        timers().once({}, kOpeningSeconds, [] { screens::go(screens::mapScene); });
        return;
    }
    m_enemyMaxHp = std::max(data.getEnemyHp(enemyId), 0); // below 0 it would show so, and no blow reaches 0
    // The battle's own copy, which blows and potions change; getUserHp() goes on giving the full
    // value.
    m_userHp = data.getUserHp();
    m_isBoss = data.isBoss(enemyId);
    // Kept whole for the icons and for the feeding suggestion after a defeat, whereas m_casters
    // loses one monster with each cast.
    m_team = battleOrder::team();
    m_casters = battleOrder::casters();
    startBattle();
}

void DungeonLayer::startBattle() {
    m_fever.attach(this, m_feverBar);
    startUpdates();
    nodes::showFile(m_enemyImage, enemyPicture());
    nodes::showFile(m_bgImage, dungeonPictures::background());
    nodes::write(m_enemyNameLabel, m_enemy->getName());
    nodes::show(m_bossMark, m_isBoss);

    if (m_cooldownTimer)
        m_cooldownTimer->setCoolTime(m_enemy->getCoolTime());
    updateCooolTimeLabel();
    // Runs on the same cool time as the timer on display, so the countdown matches the blows. It
    // has a name so that stopEnemy can cancel it.
    timers().every(kEnemyAttackTimer, m_enemy->getCoolTime(), [this] { enemyAttack(); });
    timers().every({}, 1, [this] { updateCooolTimeLabel(); });
    timers().once({}, kOpeningSeconds, [this] { enableTouch(); });

    for (Bar* bar : {m_enemyHpBar.get(), m_userHpBar.get()})
        if (bar)
            bar->updateRatio(0, 1, true, kGaugeFillStep);
    addTeamIcons();
    updateEnemyHp();
    updateUserHp();
    updateItemCount();
}

void DungeonLayer::onExitStage() {
    stopAll();
    removeAll();
    BaseLayer::onExitStage();
}

void DungeonLayer::update(float dt) {
    // startFeverMode turns taps off, and this turns them on again once the fever is running. After
    // the battle is decided, m_over still bars them.
    if (m_fever.isOn())
        enableTouch();
    if (m_fever.update(dt))
        endFeverMode();
}

void DungeonLayer::addTeamIcons() {
    // The line starts with the leader and the strongest, so those left out beyond ten are the
    // weakest.
    const int count = std::min<int>(m_team.size(), kMostIcons);
    const float spacing = count > kMostIconsSpacedWide ? kTightSpacing : kWideSpacing;
    for (int i = 0; i < count; ++i)
        if (engine::Sprite* icon = dungeonPictures::icon(*m_team[i])) {
            // Centres the row on x = 320: three icons stand at 246, 320 and 394. A monster without
            // a picture leaves its place empty.
            icon->setPosition({kIconRow.x + spacing * (i - (count - 1) / 2.f), kIconRow.y});
            icon->setScale(kIconScale);
            add(icon, kIconZ);
            icon->run(sway(i % 2 ? kSwayDegrees : -kSwayDegrees));
        }
}

void DungeonLayer::onContinue() {
    screens::go(screens::searchScene);
}

std::string DungeonLayer::enemyPicture() const {
    return pictures::fileOf(m_enemy->getSpriteName());
}

void DungeonLayer::updateEnemyHp() {
    showHitPoints(m_enemyHpLabel, m_enemyHpBar, enemyHp(), m_enemyMaxHp);
}

void DungeonLayer::updateUserHp() {
    showHitPoints(m_userHpLabel, m_userHpBar, m_userHp, DataManager::sharedManager()->getUserHp());
}

void DungeonLayer::updateCooolTimeLabel() {
    if (m_cooldownTimer)
        nodes::write(m_coolTimeLabel, std::to_string(saturate::toInt(m_cooldownTimer->getRemainingTime())));
}

void DungeonLayer::updateItemCount() {
    nodes::write(m_daggerCountLabel, std::to_string(daggers::remaining()));
}
