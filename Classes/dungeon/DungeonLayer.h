#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/dungeon/BattleOrder.h"
#include "Classes/dungeon/SkillCutIn.h"
#include "Classes/state/DungeonMonster.h"
#include "Classes/widgets/CoolDownTimer.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/FeverGauge.h"
#include "Classes/widgets/Hits.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/services/NxGameMsgBox.h"

/// One fight against the enemy of the present dungeon phase, or against the boss. The back key does nothing here.
/// Each section below is one DungeonLayer_<Topic>.cpp.
class DungeonLayer : public BaseLayer,
                     public engine::LayoutBindable,
                     public HitEffectDelegate,
                     public NxGameMsgBoxHandler,
                     public DialogDelegate {
public:
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void update(float dt) override;
    void touchesBegan(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override { m_fingers.lift(touches.size()); }
    void touchesCancelled(const engine::Touches& touches) override { touchesEnded(touches); }

    void hitAnimationEnded(engine::Node* effect) override { effect->detach(); }
    /// The answer to the offer of daggers.
    void onNxGameMsgBoxResult(int tag, int button) override;
    /// The answers to the feeding suggestion.
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;

private:
    static constexpr int kEnemyZ = 5, kEffectZ = 10;
    static constexpr float kEnemyScale = 1.162f;
    /// Where most effects are read.
    static constexpr engine::Vec2 kEffectPlace{320, 580};
    /// From a cast until its blow is heard.
    static constexpr float kSkillImpactSeconds = 1.5f;
    static constexpr const char* kEnemyAttackTimer = "enemyAttack";

    void startBattle();
    void addTeamIcons();
    void enableTouch() { m_acceptsTaps = true; }
    void onContinue();
    int enemyHp() const { return m_enemyMaxHp - m_damageDealt; }
    std::string enemyPicture() const;
    void updateEnemyHp();
    void updateUserHp();
    void updateCooolTimeLabel();
    void updateItemCount();

    // ---- Player: taps, team skills, fever and daggers
    bool tryTeamSkill();
    void beginSkill();
    void skillAnimationEnded() { m_skillRunning = false; }
    /// A team skill lands.
    void attack(int damage) { damageToEnemy(damage); }
    void damageToEnemy(int damage);
    void showHitEffect(bool critical, int damage);
    void showDamageText(int value, bool critical, float x, float y);
    void startFeverMode();
    void endFeverMode() { m_fever.end(); }
    void onDagger();
    void showDaggerEffect(int strike);

    // ---- Enemy: its moves, and the player's hit points
    void enemyAttack();
    void castEnemySkill(int damage);
    void stopEnemy();
    void shakeEnemy(bool critical);
    /// To `scale` and back, `seconds` each way, with a wobble.
    void pulseEnemy(float scale, float seconds);
    void beAttacked(int damage);
    void onPotion();
    void showHpChange(const std::string& text, const char* font, engine::Vec2 place, int z);

    // ---- Outcome
    /// True only the first time: a battle has one ending.
    bool decide();
    void showKillEffect();
    void showReward();
    void stageClear();
    void showDefeat();
    void gameOver();

    engine::Ref<engine::Sprite> m_bgImage, m_enemyImage;
    engine::Ref<engine::MenuItem> m_continueBtn;
    engine::Ref<engine::BitmapLabel> m_daggerCountLabel, m_potionCountLabel, m_enemyHpLabel, m_userHpLabel,
        m_coolTimeLabel;
    engine::Ref<engine::Label> m_enemyNameLabel;
    engine::Ref<Bar> m_enemyHpBar, m_userHpBar, m_feverBar;
    engine::Ref<CoolDownTimer> m_cooldownTimer;
    engine::Ref<engine::Node> m_effectNode, m_bossMark;

    engine::Ref<DungeonMonster> m_enemy;
    int m_enemyMaxHp = 0, m_damageDealt = 0, m_userHp = 0;
    bool m_isBoss = false, m_over = false, m_acceptsTaps = false, m_shaking = false, m_skillRunning = false;
    /// Kept apart from the hit points: an enemy that has none from the start is still standing.
    bool m_enemyFallen = false;
    battleOrder::Lineup m_team;
    /// Those that have not cast yet.
    battleOrder::Lineup m_casters;
    hits::Fingers m_fingers;
    /// Frame times summed in single precision overshoot a little; a battle forgives that, so that 18 frames of
    /// 1/60 s still count as 0.3 s.
    FeverGauge m_fever{0.3f, 1e-4};
    SkillCutIn m_teamSkill{SkillCutIn::Side::Team}, m_enemySkill{SkillCutIn::Side::Enemy};
};
