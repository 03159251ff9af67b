#pragma once

#include "Classes/hub/RewardCard.h"
#include "Classes/hub/RewardEvent.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Layer.h"

#include <array>

/// A push event's four cards, over the hub: one tap shuffles them and the next takes one. The reward is drawn only
/// when the hub has claimed the event, and is then put on the card that was taken.
class RewardLayer : public engine::Layer, public engine::LayoutBindable, public engine::TimelineDelegate {
public:
    ~RewardLayer() override;

    /// Whether an event's "desc" offers a kind of reward that the cards know.
    static bool isValidData(const engine::Dictionary* desc) { return rewardEvent::kindOf(desc).has_value(); }

    virtual engine::Dictionary* getEventDict() const { return m_event; }
    /// Set before the layer enters the stage, with an event that `rewardEvent::isPlayable`.
    virtual void setEventDict(engine::Dictionary* event);

    /// Dresses the cards from the first four entries.
    void setCardData(engine::Array* list);
    /// Draws the reward, reveals it on the tapped card or the one given, and grants it.
    void drawCard() { drawCard(m_tappedCard); }
    void drawCard(int index);
    void playShffleSound();

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onTransitionFinished() override;
    void onExitStage() override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    bool touchBegan(engine::Touch&) override { return true; }
    void touchEnded(engine::Touch& touch) override;

private:
    void localizeBacks();
    void shuffle();
    void reveal(int index);
    void grant(engine::Dictionary* entry);
    void finish();

    engine::Ref<engine::Dictionary> m_event, m_desc;
    std::array<engine::Ref<RewardCard>, rewardEvent::kCardCount> m_cards;
    int m_tappedCard = -1;
    bool m_firstTapPending = true, m_tapsLive = false;
    std::string m_rewardText;
};
