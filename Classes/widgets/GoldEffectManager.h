#pragma once

#include "Classes/widgets/GoldEffect.h"

/// The flying coins of one screen, all moved from that screen's per-frame step.
class GoldEffectManager {
public:
    void addGold(engine::Node* parent, engine::Vec2 point);
    /// Removes the finished coins and moves the others.
    void update(float dt);

private:
    std::vector<engine::Ref<GoldEffect>> m_coins;
};
