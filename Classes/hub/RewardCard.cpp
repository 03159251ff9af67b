/*
 * Dresses one event card with a background, a picture, a grade badge and a label. The kind is kept
 * between calls because the scale of the picture depends on it, so setRewardType has to run before
 * setRewardImageSprite.
 */
#include "Classes/hub/RewardCard.h"

#include "Classes/hub/RewardEvent.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"

using namespace rewardEvent;

void RewardCard::bindLayout(engine::Bindings& b) {
    b.member("m_bgImage", m_bgImage);
    b.member("m_rewardImage", m_rewardImage);
    b.member("m_gradeImage", m_gradeImage);
    b.member("m_rewardLabel", m_rewardLabel);
    b.member("m_boundingBox", m_boundingBox);
}

void RewardCard::onEnterStage() {
    Node::onEnterStage();
    // The badge stays hidden until setGrade finds a grade that has one.
    nodes::show(m_gradeImage, false);
}

void RewardCard::setRewardType(int kind) {
    engine::FrameCache::shared().loadSheet("lytResources/ui007.plist");
    if (kind == kGold)
        nodes::showFrame(m_bgImage, "card_bg_gold.png");
    else if (kind == kMonster || kind == kFood)
        nodes::showFrame(m_bgImage, "card_bg_m.png");
    else if (kind == kElemental)
        nodes::showFrame(m_bgImage, "card_bg_elemental.png");
    m_kind = kind;
}

void RewardCard::setGrade(const std::string& grade) {
    engine::FrameCache::shared().loadSheet("lytResources/ui001.plist");
    const bool hasBadge = grade == "R" || grade == "L";
    // Set on each call, so a card that is dressed again loses the badge of its former entry.
    nodes::show(m_gradeImage, hasBadge);
    if (hasBadge)
        nodes::showFrame(m_gradeImage, grade == "R" ? "collection_rare.png" : "collection_legend.png");
}

void RewardCard::setRewardLabel(const std::string& text) {
    nodes::write(m_rewardLabel, text);
}

void RewardCard::setRewardImageSprite(engine::Sprite* sprite) {
    // A null sprite leaves the current picture in place.
    if (!sprite)
        return;
    if (m_rewardImage) {
        // The position is copied before the old picture is detached, so each new picture lands
        // where the layout put the first.
        sprite->setPosition(m_rewardImage->position());
        m_rewardImage->detach();
    }
    sprite->setScale(m_kind == kMonster ? 1.4f : m_kind == kElemental ? 0.6f : 1.0f);
    m_rewardImage = sprite;
    add(sprite);
}

engine::Rect RewardCard::getBoundingBox() const {
    const engine::Size box = m_boundingBox ? m_boundingBox->size() : engine::Size{};
    // Half the box is taken off the card's position: a box of 100 by 140 on a card at (200, 300)
    // starts at (150, 230).
    return engine::Rect::of(position() - box.center(), box);
}
