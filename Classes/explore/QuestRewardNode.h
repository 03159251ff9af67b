#pragma once

#include "Classes/explore/QuestPopup.h"

class QuestRewardDelegate {
public:
    virtual ~QuestRewardDelegate() = default;
    virtual void onReward(std::string id) = 0;
};

/// A monster's thanks for a finished quest, with a button that names the reward. It removes itself once answered.
class QuestRewardNode : public QuestPopup {
public:
    void setDelegate(QuestRewardDelegate* delegate) { m_delegate = delegate; }
    void onReward();

    void bindLayout(engine::Bindings& b) override;

private:
    std::string speech() const override;
    std::vector<engine::MenuItem*> buttons() const override { return {m_rewardBtn}; }
    void onTextComplete() override;

    engine::Ref<engine::MenuItem> m_rewardBtn;
    QuestRewardDelegate* m_delegate = nullptr;
};
