#pragma once

#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"

/// One row of the achievement panel. It has no buttons: the table's whole cell is tapped.
class AchievementListCell : public engine::Node, public engine::LayoutBindable {
public:
    void reload(const std::string& achievementId);
    bool canReceiveReward() const { return m_canReceive; }
    std::string getAchievementId() const { return m_achievementId; }
    /// Pays the reward and saves, if there is one to receive.
    void gainReward();

    void bindLayout(engine::Bindings& b) override;

private:
    enum class State { InProgress, Completed, Received };

    void showState(State state);

    bool m_canReceive = false;
    engine::Ref<engine::Label> m_titleLabel, m_pointLabel, m_rewardLabel;
    engine::Ref<engine::Sprite> m_iconImage, m_rewardIcon, m_completeImage, m_rewardBtn;
    engine::Ref<engine::ColorLayer> m_dimmer;
    std::string m_achievementId;
};
