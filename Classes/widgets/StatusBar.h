#pragma once

#include "Classes/widgets/Bar.h"
#include "chat/NxBaseObject.h"
#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

/// The bar across the top of a screen, which `Utils::addStatusBar` attaches. The screen refreshes what it changes;
/// the bar keeps the stamina and its countdown up to date by itself.
class StatusBar : public engine::Node, public NxBaseObject, public engine::LayoutBindable {
public:
    /// Set before the bar enters the stage, this flag makes it carry the floating chat bar.
    static constexpr uint32_t kWithChatBar = 1;

    /// A bar without a layout, kept for the run.
    static StatusBar* sharedLayer();

    void updateLvLabel();
    void updateExpBar();
    void updateExpLabel();
    void updateStaminaLabel();
    void updateGoldLabel();
    void updateHpLabel();
    void updateAtkLabel();
    /// All of the above.
    void updateAllLables();
    void updateLeader();
    void updateTimeLabel();
    /// False lifts the countdown into the place of a hidden chat bar; true puts it back.
    void updateTimeLabelPos(bool back);

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStart() override;
    void onExitStage() override;

private:
    void showCountdown(bool shown);

    engine::Ref<engine::Sprite> m_leaderImage, m_stepIcon;
    engine::Ref<Bar> m_expBar;
    engine::Ref<engine::Label> m_expLabel, m_goldLabel, m_staminaLabel, m_hpLabel, m_atkLabel;
    engine::Ref<engine::BitmapLabel> m_timeLabel, m_levelLabel;
    float m_timeLabelY = 0, m_stepIconY = 0;
};
