#pragma once

#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"

/// The face of one event card.
class RewardCard : public engine::Node, public engine::LayoutBindable {
public:
    /// A `rewardEvent::Kind`; any other number keeps the background.
    void setRewardType(int kind);
    /// "R" and "L" show their badge.
    void setGrade(const std::string& grade);
    void setRewardLabel(const std::string& text);
    /// Takes the place of the picture, at the scale of the card's kind.
    void setRewardImageSprite(engine::Sprite* sprite);
    /// In the parent's coordinates.
    engine::Rect getBoundingBox() const;

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;

private:
    engine::Ref<engine::Sprite> m_bgImage, m_rewardImage, m_gradeImage;
    engine::Ref<engine::TextNode> m_rewardLabel;
    engine::Ref<engine::Node> m_boundingBox;
    int m_kind = 0;
};
