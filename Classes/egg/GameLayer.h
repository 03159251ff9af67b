#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/app/Screens.h"
#include "Classes/egg/Menu.h"
#include "Classes/state/Monster.h"
#include "Classes/state/StateObserver.h"
#include "Classes/widgets/BreakLine.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/FeverGauge.h"
#include "Classes/widgets/Hits.h"
#include "Classes/widgets/TimelineEffect.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelperDelegate.h"
#include "platform/services/NxGameMsgBox.h"

class Item;

/// The egg being broken: taps and daggers wear it down, it quakes, may turn rare, and gives up its monster. Each
/// section below is one GameLayer_<Topic>.cpp. Any member that the layout binds may be null.
class GameLayer : public BaseLayer,
                  public engine::LayoutBindable,
                  public MenuDelegate,
                  public HitEffectDelegate,
                  public NxGameMsgBoxHandler,
                  public DialogDelegate,
                  public PlatformHelperDelegate,
                  public StateObserver {
public:
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void update(float dt) override;
    void enableTouch() { m_acceptsTouch = true; }
    void disableTouch() { m_acceptsTouch = false; }
    void removeNode(engine::Node* node) { remove(node); }

    // ---- Hits
    void touchesBegan(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override { m_fingers.lift(touches.size()); }
    void touchesCancelled(const engine::Touches& touches) override { touchesEnded(touches); }
    void hitAnimationEnded(engine::Node* effect) override { effect->detach(); }

    // ---- Daggers
    void onDagger();
    void updateItemCount();
    void onDaggersRecharged() override { updateItemCount(); }
    void onNxGameMsgBoxResult(int tag, int button) override;

    // ---- Capture
    void onContinue();
    void switchToSearch();

    // ---- Menu
    void onMenu();
    void onMenuItemBtn(int tag) override;
    void onBackBtnClicked() override;
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;
    void onEligibleAllContents(bool eligible) override;

private:
    enum Z {
        kBehindEggZ = 4,
        kEggZ,
        kAboveEggZ,
        kNestZ,
        kControlsZ,
        kEffectZ = hits::kZ,
        kStatusBarZ = 15,
        kFrontZ,
        kMenuZ = 20,
        kDaggerZ = 99
    };
    enum Tag { kGaugeFrameTag = 1005, kTutorialArrowTag = 3000 };
    static constexpr engine::Vec2 kCentre{320, 480};
    static constexpr const char* kReturnTimer = "switchToSearch";

    static std::string levelText();
    /// None for an egg that the game data gives none, or less than none.
    int hitPointsLeft() const { return std::max(m_hitPoints - m_damage, 0); }
    /// Emptied: it quakes, turns rare or breaks. Kept apart from the hit points, since an egg that has none from the
    /// start has not given way until it is struck.
    bool hasGivenWay() const { return m_hatching || m_captured; }
    /// The parent of the menu, dagger and continue buttons.
    engine::Node* buttons() const { return m_continueBtn ? m_continueBtn->getParent() : nullptr; }
    std::string eggPicture(const char* part = "") const { return pictures::fileOf(m_eggId + part); }
    static bool isLeaving();
    static void leave(screens::Factory screen, screens::Transition transition);

    void initView();
    void updateCount();
    void removeDigits();
    void updateCrack();
    void startFeverMode();
    void endFeverMode();
    void showControls(bool shown);

    // ---- Hits
    void damageToEgg(int damage);
    void gainExp(int amount);
    void shakeEgg(bool critical);
    void shakeEnded() { m_shaking = false; }
    void showHitEffect(const Item& weapon, bool critical, int damage);
    void showDamageText(int value, bool critical, float x, float y) {
        hits::showDamageText(this, value, critical, {x, y});
    }

    // ---- Daggers
    void showDaggerEffect();

    // ---- Quake
    void quake();
    void quakeEnded();
    void appearRareEgg();
    void changeToRareEgg();
    void showBlinkEffect(int times);
    void showWarningEffect();
    void flash(engine::Color color, int times);
    void removeEffect();

    // ---- Capture
    void breakEgg();
    void monsterCaptured();
    void recordMonster(const std::string& id);
    void showMonster();
    void showCapturedMonsterText();
    void showContinueBtn();

    // ---- Menu
    void closeMenu();
    void CheckChatImg(engine::Node* dialog, bool on);
    void saveGameData();
    void loadGameData();

    engine::Ref<engine::Sprite> m_bgImage, m_eggImage, m_nestImage, m_daggerImage;
    engine::Ref<BreakLine> m_crackLine;
    engine::Ref<engine::MenuItem> m_continueBtn;
    engine::Ref<engine::Node> m_effectView;
    engine::Ref<engine::BitmapLabel> m_itemCountLabel;
    engine::Ref<Bar> m_feverBar;

    engine::Ref<::Menu> m_menu;
    std::vector<engine::Ref<engine::Sprite>> m_digits;
    /// Stays null when the draw gives no known monster.
    engine::Ref<Monster> m_monster;
    /// Strict: 18 frames of 1/60 s, summed in single precision, are just past it.
    FeverGauge m_fever{0.3};
    hits::Fingers m_fingers;
    engine::Vec2 m_eggHome;

    std::string m_eggId;
    int m_hitPoints = 0, m_damage = 0, m_stage = 0, m_tapCount = 0;
    bool m_rare = false, m_captured = false, m_shaking = false, m_acceptsTouch = true;
    /// From the last hit until the catch or the rare egg. An emptied egg cannot be saved, so there is no leaving.
    bool m_hatching = false;
};
