/*
 * Turns the player's taps, team skills and daggers into damage. All three meet in damageToEnemy,
 * which adds up the damage and starts the ending once no hit points are left. A tap may set off a
 * team skill, and then it strikes no blow of its own. m_acceptsTaps holds back taps and daggers
 * while a volley flies or a fever starts, and m_skillRunning keeps a team skill from starting over
 * another skill.
 */
#include "Classes/dungeon/DungeonLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/Daggers.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/SoundManager.h"

namespace {

constexpr int kFeverFrameTag = 1005, kDaggerBoxTag = 0;
constexpr float kSkillSeconds = 2.1f;
constexpr float kLowestHit = 350, kNumberAboveHit = 20;

/// Five whole volleys deal this many times the player's attack.
constexpr double kDaggerAttacks = 20;
constexpr int kFullVolleys = 5;
constexpr engine::Vec2 kFirstStrike{210, 410}, kStrikeStep{80, 50};

// Null when there is no such item; the callers then strike without a weapon, which means no added
// damage and no critical hits.
const Item* equippedWeapon() {
    return gameState().getItemInfo(gameState().getCurrentEquippedItemID());
}

} // namespace

void DungeonLayer::touchesBegan(const engine::Touches& touches) {
    // tryTeamSkill must stay last: it rolls the dice and may use up a caster, which must not
    // happen for a tap that is ignored anyway.
    if (m_over || !m_acceptsTaps || m_enemyFallen || tryTeamSkill())
        return;
    const Item* weapon = equippedWeapon();
    int damage = hits::tapDamage(saturate::add(gameState().getUserAtk(), weapon ? weapon->getAttackDamage() : 0));
    for (int hit = m_fingers.press(touches.size()); hit > 0; --hit) {
        const bool critical = weapon && rolls::percent() <= weapon->getCriticalChance();
        // With a damage of 50 and two critical fingers the blows are 100 and then 200.
        if (critical)
            damage = saturate::multiply(damage, 2); // and it stays doubled for the second finger
        damageToEnemy(damage);
        shakeEnemy(critical);
        showHitEffect(critical, damage);
    }
    // A fever that began with the killing blow would cover the reward, and could never be played.
    if (!m_over && m_fever.charge())
        startFeverMode();
}

bool DungeonLayer::tryTeamSkill() {
    // The test for an empty line comes first because front() needs an element. A chance of 30
    // casts on rolls up to 30.
    if (m_casters.empty() || m_casters.front()->getSkillChance() < rolls::percent() || m_skillRunning)
        return false;
    // Refers to the monster itself, not to its slot in the lineup, so it stays valid after the
    // erase. Each monster casts once per battle.
    const Monster& caster = *m_casters.front();
    m_casters.erase(m_casters.begin());

    beginSkill();
    const int damage = battleOrder::skillDamage(caster);
    // The damage lands through the callback given to the cut-in; the timer below only plays the
    // sound of the impact.
    m_teamSkill.play(*this, m_effectNode,
                     {caster.getSkillName(), damage, pictures::fileOf(caster.getUid()), caster.getCropScale(),
                      caster.getCropPos()},
                     [this, damage] { attack(damage); });
    SoundManager::sharedManager()->playFX(FX_DUNGEON_SKILL_CASTING_USER);
    timers().once({}, kSkillImpactSeconds,
                  [] { SoundManager::sharedManager()->playFX(FX_DUNGEON_SKILL_DAMAGE_USER); });
    return true;
}

void DungeonLayer::beginSkill() {
    m_skillRunning = true;
    timers().once("skillAnimationEnded", kSkillSeconds, [this] { skillAnimationEnded(); });
}

void DungeonLayer::damageToEnemy(int damage) {
    if (m_enemyFallen)
        return;
    // Counts no more than is left, so the enemy's hit points never fall below 0: with 30 left, a
    // blow of 100 adds 30. A negative damage adds nothing.
    m_damageDealt += std::clamp(damage, 0, enemyHp());
    // One that the game data gives no hit points falls at the first blow, however weak: nothing else could end
    // the battle, and the back key does not leave it.
    if (enemyHp() == 0) {
        // Set even when the player's defeat came first and showKillEffect therefore does nothing,
        // so that later blows are ignored.
        m_enemyFallen = true;
        stopEnemy();
        endFeverMode();
        nodes::show(child(kFeverFrameTag), false);
        nodes::show(m_feverBar, false);
        showKillEffect();
    }
    updateEnemyHp();
}

void DungeonLayer::showHitEffect(bool critical, int damage) {
    const Item* weapon = equippedWeapon();
    // The gold and the number both start from where the weapon struck, or from the usual effect
    // place without one.
    const engine::Vec2 point =
        weapon ? hits::showWeaponHit(m_effectNode, this, *weapon, kLowestHit, m_skillRunning) : kEffectPlace;
    m_fever.dropGold(point);
    if (critical && weapon)
        hits::showCritical(m_effectNode, *weapon, kEffectPlace);
    showDamageText(damage, critical, point.x, point.y + kNumberAboveHit);
}

void DungeonLayer::showDamageText(int value, bool critical, float x, float y) {
    hits::showDamageText(this, value, critical, {x, y});
}

void DungeonLayer::startFeverMode() {
    m_acceptsTaps = false;
    m_fever.start(kEnemyZ - 1);
}

void DungeonLayer::onDagger() {
    if (!m_acceptsTaps || m_over)
        return;
    if (daggers::remaining() <= 0)
        return daggers::offer(this, kDaggerBoxTag);

    // Taps stay off until the last callback of throwVolleys turns them on again, so no second
    // dagger can be thrown meanwhile.
    m_acceptsTaps = false;
    gameState().useItem(DataManager::kDaggerItemId);
    updateItemCount();
    // An attack of 100 makes 2000 in all and 400 a volley, which the strikes of that volley share
    // equally. Working in double keeps a large attack from overflowing.
    const double total = kDaggerAttacks * gameState().getUserAtk();
    const int strike = saturate::toInt(total / (kFullVolleys * daggers::kStrikesPerVolley));
    daggers::throwVolleys(
        this, enemyHp(), total / kFullVolleys, [this, strike] { showDaggerEffect(strike); },
        [this] { enableTouch(); });
}

void DungeonLayer::showDaggerEffect(int strike) {
    for (int i = 0; i < daggers::kStrikesPerVolley; ++i) {
        // Strikes left over after the enemy has fallen do no damage, but their numbers still
        // appear.
        damageToEnemy(strike);
        // The numbers climb to the right: (210, 410), then (290, 460), and so on.
        const engine::Vec2 point = kFirstStrike + kStrikeStep * i;
        showDamageText(strike, false, point.x, point.y);
    }
    shakeEnemy(false);
    daggers::showVolley(this, kEffectPlace, kEffectZ, 0);
}

void DungeonLayer::onNxGameMsgBoxResult(int /*tag*/, int button) {
    // The purchase is tried only on the buy button, and the count changes only if it succeeds.
    // Taps are enabled again whatever the answer.
    if (button == daggers::kBuyButton && daggers::buy())
        updateItemCount();
    enableTouch();
}
