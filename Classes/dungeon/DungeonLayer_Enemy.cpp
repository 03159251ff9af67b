/*
 * Plays the enemy's side and everything that changes the player's hit points. At each beat of its
 * timer the enemy lunges and then either casts its skill or strikes an ordinary blow. Both end in
 * beAttacked, which lowers the hit points, shows the loss and calls showDefeat at 0; onPotion goes
 * the other way. Lunges and flinches share pulseEnemy, where m_shaking tells whether one is still
 * running.
 */
#include "Classes/dungeon/DungeonLayer.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/strutil.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"

namespace act = engine::act;

namespace {

constexpr float kLungeScale = 2.04512f, kLungeSeconds = 0.1f;
constexpr float kFlinchScale = 0.9877f, kFlinchSeconds = 0.05f, kWobbleDegrees = 2;
constexpr int kPulseAction = 1;

/// Each point of defence takes off a ten-thousandth of a blow, and all of them at most half.
constexpr double kDefenceScale = 10000, kLeastShareTaken = 0.5;
constexpr int kPotionsToFullHp = 10;

constexpr engine::Vec2 kLossPlace{275, 55}, kGainPlace{275, 45}, kPotionPlace{280, 110};
constexpr int kGainZ = 5;
constexpr float kHpChangeWidth = 600, kHpChangeSeconds = 0.5f;

int afterDefence(int attack) {
    // With a defence of 2000 an attack of 100 comes through as 80. From 5000 upwards the share
    // stays at one half, giving 50.
    const double share = std::max(1 - DataManager::sharedManager()->getUserDef() / kDefenceScale, kLeastShareTaken);
    return saturate::toInt(std::round(static_cast<float>(attack * share)));
}

act::Ptr screenJolt() {
    constexpr float kStep = 0.03f, kReach = 30, kZoom = 1.05f;
    // The moves cancel out and the zoom returns to 1, so the layer is back in place after 0.09 s,
    // even if two jolts overlap.
    return act::sequence({act::spawn({act::moveBy(kStep, {-kReach, -kReach}), act::scaleTo(kStep, kZoom)}),
                          act::moveBy(kStep, {2 * kReach, 2 * kReach}),
                          act::spawn({act::moveBy(kStep, {-kReach, -kReach}), act::scaleTo(kStep, 1.f)})});
}

} // namespace

void DungeonLayer::enemyAttack() {
    pulseEnemy(kLungeScale, kLungeSeconds);
    const int damage = afterDefence(m_enemy->getBasicDamage());
    // A cast replaces the ordinary blow. Defence is already taken off, and only whole hundreds of
    // the skill count: 80 with a skill damage of 250 becomes 160.
    if (rolls::percent() <= m_enemy->getSkillChance())
        return castEnemySkill(saturate::multiply(damage, m_enemy->getSkillDamage() / 100));

    // Only the picture differs; the damage is the same for both.
    const bool bites = engine::random::next() & 1;
    nodes::addLayout(this, bites ? "effect/effect_dungeon_critical2.lyti" : "effect/effect_dungeon_critical.lyti",
                     kEffectPlace, kEffectZ);
    beAttacked(damage);
}

void DungeonLayer::castEnemySkill(int damage) {
    // Also holds back the team's skills while this one is playing.
    beginSkill();
    m_enemySkill.play(
        *this, m_effectNode,
        {m_enemy->getSkillName(), damage, enemyPicture(), m_enemy->getCropScale(), m_enemy->getCropPos()});
    SoundManager::sharedManager()->playFX(FX_DUNGEON_SKILL_CASTING_ENEMY);
    // The damage is fixed at the cast but taken off 1.5 s later, when the animation reaches its
    // impact.
    timers().once({}, kSkillImpactSeconds, [this, damage] {
        beAttacked(damage);
        SoundManager::sharedManager()->playFX(FX_DUNGEON_SKILL_DAMAGE_ENEMY);
    });
}

void DungeonLayer::stopEnemy() {
    if (m_cooldownTimer)
        m_cooldownTimer->stop();
    timers().cancel(kEnemyAttackTimer);
}

void DungeonLayer::shakeEnemy(bool /*critical*/) {
    // A flinch is skipped while any pulse is running, so that rapid taps cannot cut a lunge short.
    // A lunge calls pulseEnemy directly and does cut in.
    if (!m_shaking)
        pulseEnemy(kFlinchScale, kFlinchSeconds);
}

void DungeonLayer::pulseEnemy(float scale, float seconds) {
    if (!m_enemyImage)
        return;
    m_shaking = true;
    // Three turns of two thirds take as long as the swell out and back: for 0.1 s each way, both
    // last 0.2 s.
    const float turn = seconds * 2 / 3;
    const act::Ptr swell = act::sequence({act::scaleTo(seconds, scale), act::scaleTo(seconds, kEnemyScale)});
    const act::Ptr wobble = act::sequence(
        {act::rotateTo(turn, kWobbleDegrees), act::rotateTo(turn, -kWobbleDegrees), act::rotateTo(turn, 0)});
    // Keeps to one pulse at a time. The scales are absolute, so a pulse that was cut off still
    // leads back to kEnemyScale through the next one.
    m_enemyImage->stopAction(kPulseAction);
    m_enemyImage->run(act::sequence({act::spawn({swell, wobble}), act::call([this] { m_shaking = false; })}),
                      kPulseAction);
}

void DungeonLayer::beAttacked(int damage) {
    SoundManager::sharedManager()->playFX(FX_DUNGEON_ENEMY_ATTACK);
    run(screenJolt());
    showHpChange(strutil::format("-%d", damage), "lytResources/cooper54_red_.fnt", kLossPlace, kEffectZ);
    // The subtraction cannot overflow, and the result stops at 0. The number shown above is the
    // full blow, even when fewer points were left.
    m_userHp = std::max(saturate::subtract(m_userHp, damage), 0);
    updateUserHp();
    if (m_userHp == 0)
        showDefeat();
}

void DungeonLayer::onPotion() {
    const int full = DataManager::sharedManager()->getUserHp();
    if (m_over || m_userHp >= full)
        return;
    nodes::addLayout(this, "effect/effect_dungeon_hp.lyti", kPotionPlace, kGainZ);
    // A tenth of the full value, rounded down, but no more than is missing: with 250 in full it
    // gives 25, and at 240 only 10.
    const int gained = std::min(full / kPotionsToFullHp, full - m_userHp);
    m_userHp += gained;
    updateUserHp();
    showHpChange(strutil::format("+%d", gained), "lytResources/cooper54_green_.fnt", kGainPlace, kGainZ);
}

void DungeonLayer::showHpChange(const std::string& text, const char* font, engine::Vec2 place, int z) {
    auto* label = engine::create<engine::BitmapLabel>(text, font, kHpChangeWidth);
    if (!label)
        return;
    label->setPosition(place);
    add(label, z);
    label->run(act::sequence({act::fadeOut(kHpChangeSeconds), act::remove()}));
    if (m_userHpLabel) { // the change stands on top of it, and the two could not be read together
        // An earlier fade-in may still be running and would bring the label back under the new
        // number. The label stays hidden for 0.25 s and returns during the next 0.25 s.
        m_userHpLabel->stopActions();
        m_userHpLabel->setOpacity(0);
        m_userHpLabel->run(
            act::sequence({act::delay(kHpChangeSeconds / 2), act::fadeTo(kHpChangeSeconds / 2, 255)}));
    }
}
