/*
 * Holds a reference to each flying coin, steps it every update, and detaches it from its parent
 * once it has finished.
 */
#include "Classes/widgets/GoldEffectManager.h"

namespace {

constexpr int kCoinZ = 10;

} // namespace

void GoldEffectManager::addGold(engine::Node* parent, engine::Vec2 point) {
    parent->add(m_coins.emplace_back(GoldEffect::create(point)), kCoinZ);
}

void GoldEffectManager::update(float dt) {
    for (GoldEffect* coin : m_coins) {
        if (coin->isFinished())
            coin->detach();
        else
            coin->update(dt);
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(m_coins, [](const GoldEffect* coin) { return coin->isFinished(); });
}
