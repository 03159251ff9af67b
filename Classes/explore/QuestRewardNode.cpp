/*
 * Thanks the player and names the reward on the button. Once the words are typed, the reward line
 * is put on the button, and only then does QuestPopup bring the button in; pressing it reports the
 * quest and removes the popup.
 */
#include "Classes/explore/QuestRewardNode.h"

#include "Classes/state/QuestManager.h"
#include "engine/text/BitmapLabel.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr engine::Vec2 kRewardLinePlace{365, 80};
constexpr float kRewardLineScale = 0.95f;

std::string rewardLine(const engine::Dictionary* quest) {
    const int gold = tree::getInt(quest, "reward_gold");
    // Gold takes precedence: 100 gold and 50 experience read "100 GOLD", and the experience is
    // named only when the gold is 0.
    return gold != 0 ? std::to_string(gold) + " GOLD" : std::to_string(tree::getInt(quest, "reward_exp")) + " EXP";
}

} // namespace

void QuestRewardNode::bindLayout(engine::Bindings& b) {
    QuestPopup::bindLayout(b);
    b.member("m_rewardBtn", m_rewardBtn);
    b.selector("onReward", this, &QuestRewardNode::onReward);
}

std::string QuestRewardNode::speech() const {
    return localized("msg_quest_complete");
}

void QuestRewardNode::onTextComplete() {
    const engine::Dictionary* quest = QuestManager::sharedManager()->getQuestInfo(getQuestID());
    auto* line = engine::create<engine::BitmapLabel>(rewardLine(quest), "lytResources/verdana.fnt");
    if (line && m_rewardBtn) {
        line->setScale(kRewardLineScale);
        line->setPosition(kRewardLinePlace);
        m_rewardBtn->add(line);
    }
    QuestPopup::onTextComplete();
}

void QuestRewardNode::onReward() {
    if (m_delegate)
        m_delegate->onReward(getQuestID());
    detach();
}
