/*
 * Turns touches into damage, and damage into experience, effects and the end of the egg.
 * touchesBegan makes each counted finger a blow of its own, and damageToEgg, which the dagger
 * volleys share, adds it to m_damage. The blow that leaves no hit points starts the quake and
 * reports the egg to the quests. The count and the fever charge are handled once, after all the
 * blows of a touch.
 */
#include "Classes/egg/GameLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/core/UserDefaults.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"
#include "platform/services/NxGameWebLog.h"

#include <climits>

namespace act = engine::act;

namespace {

constexpr int kTutorialTaps = 10;
constexpr float kLowestHitY = 240;
constexpr int kCriticalFlashTag = 1;
constexpr int kPaperSwordLevel = 2, kReviewLevel = 10;
constexpr const char* kPaperSwordId = "i2";

int criticalDamage(const Item& weapon) {
    // The ratio is a percentage of the normal attack: 40 at a ratio of 150 gives 60. The clamp
    // must precede the cast, because converting a double beyond the range of int is undefined.
    const double damage = weapon.getAttackDamage() * (weapon.getCriticalRatio() / 100.0);
    return static_cast<int>(std::clamp<double>(damage, 0, INT_MAX));
}

} // namespace

void GameLayer::touchesBegan(const engine::Touches& touches) {
    if (m_menu || !m_acceptsTouch)
        return;
    const int hitCount = m_fingers.press(touches.size());
    const Item* weapon = gameState().getItemInfo(gameState().getCurrentEquippedItemID());
    if (hasGivenWay() || !weapon)
        return;
    // Counts touch events rather than fingers, so a tap with three fingers brings the arrow's
    // removal only one step nearer.
    if (++m_tapCount >= kTutorialTaps)
        removeNode(child(kTutorialArrowTag));

    for (int i = 0; i < hitCount; ++i) {
        // The roll is made per finger, so one touch can mix critical and plain blows.
        const bool critical = weapon->getCriticalChance() >= rolls::percent();
        const int damage = hits::tapDamage(critical ? criticalDamage(*weapon) : weapon->getAttackDamage());
        damageToEgg(damage);
        shakeEgg(critical);
        showHitEffect(*weapon, critical, damage);
    }
    updateCount();
    if (m_fever.charge())
        startFeverMode();
}

void GameLayer::damageToEgg(int damage) {
    if (hasGivenWay())
        return;
    // Overkill is cut off: a blow of 30 against 12 remaining points counts as 12, for the damage
    // and the experience alike. A negative damage counts as 0.
    const int applied = std::clamp(damage, 0, hitPointsLeft());
    m_damage += applied;
    gainExp(applied);
    // One that the game data gives no hit points gives way at the first blow, however weak: the stamina spent on it
    // would otherwise be lost.
    if (hitPointsLeft() == 0) {
        NxGameWebLog::sharedInstance()->log(m_rare ? "crack_rare_egg" : "crack_egg", "egg", m_eggId, "user_level",
                                            levelText());
        quake();
        if (auto* quests = QuestManager::sharedManager(); quests->hasProcessingQuest())
            quests->achieveTarget(m_eggId);
    }
    updateCrack();
}

void GameLayer::gainExp(int amount) {
    // The question is put before the gain is booked, with the total that it will lead to;
    // afterwards the stored experience already contains the amount.
    const bool levelUp = gameState().completesLevel(saturate::add(gameState().getUserExp(), amount));
    gameState().gainExp(amount);
    if (m_statusBar) {
        m_statusBar->updateExpBar();
        m_statusBar->updateExpLabel();
    }
    if (!levelUp)
        return;

    gameState().saveUserData(true);
    SoundManager::sharedManager()->playFX(FX_LEVELUP);
    nodes::addLayout(this, "effect/effect_levelup.lyti", kCentre, kEffectZ);
    if (m_statusBar) {
        m_statusBar->updateLvLabel();
        m_statusBar->updateStaminaLabel();
    }
    // The exploration screen acts on these two.
    const int level = gameState().getUserLevel();
    // Not set when the item was bought already. SearchLayer clears this flag once it has dealt
    // with it.
    if (level == kPaperSwordLevel && !tree::containsText(gameState().getBoughtItems(), kPaperSwordId))
        engine::UserDefaults::shared().setBool("go_buy_paper", true);
    else if (level == kReviewLevel)
        engine::UserDefaults::shared().setBool("go_review", true);
}

void GameLayer::shakeEgg(bool critical) {
    // The exchange marks a shake as running and tells whether one already was, so blows that land
    // meanwhile start no second shake. A missing image ends the test first and leaves the flag
    // alone.
    if (!m_eggImage || std::exchange(m_shaking, true))
        return;
    m_eggImage->run(act::sequence({critical ? hits::jolt(m_eggHome, 5, 19, 24) : hits::jolt(m_eggHome),
                                   act::call([this] { shakeEnded(); })}));
}

void GameLayer::showHitEffect(const Item& weapon, bool critical, int damage) {
    const engine::Vec2 point = hits::showWeaponHit(this, this, weapon, kLowestHitY);
    nodes::addLayout(this, "effect/effect_egg_chips.lyti", point, kEffectZ);
    if (m_fever.dropGold(point) && m_statusBar)
        m_statusBar->updateGoldLabel();
    if (critical) {
        // It fills the screen, so a run of criticals restarts it rather than piling it up.
        if (m_effectView)
            Utils::removeAllChildWithTag(kCriticalFlashTag, m_effectView);
        nodes::addLayout(m_effectView, "effect/effect_critical.lyti", kCentre, kBehindEggZ, kCriticalFlashTag);
        hits::showCritical(this, weapon, kCentre);
    }
    showDamageText(damage, critical, point.x, point.y);
}
