/*
 * Flies one coin from a hit: it grows while it leaps up and aside, falls, shrinks and is marked
 * finished. Entering the stage rolls the velocity, update moves the coin as long as it is Flying,
 * and reserveRemove starts the shrinking, whose last step calls onFinish. The coin does not detach
 * itself.
 */
#include "Classes/widgets/GoldEffect.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"

namespace act = engine::act;

namespace {

constexpr float kSmallScale = 0.2f, kFullScale = 1.5f;
constexpr float kGrowSeconds = 0.2f, kShrinkSeconds = 0.1f;
constexpr float kGravity = -70, kDrag = 6, kFallDistance = 500;
/// Speeds and forces count in a time unit of their own: a frame of 1/60 s is 0.2 of it.
constexpr double kFrameSeconds = 1.0 / 60, kUnitsPerFrame = 0.2;

} // namespace

bool GoldEffect::init() {
    engine::FrameCache::shared().loadSheet("lytResources/ui001.plist");
    if (auto* coin = engine::Sprite::fromFrame("equip_icon_money.png")) {
        coin->setAnchor({0.5f, 0.3f});
        add(coin);
    }
    setPosition(m_start);
    setScale(kSmallScale);
    return true;
}

void GoldEffect::onEnterStage() {
    Node::onEnterStage();
    m_offset = {};
    m_velocity.x = 20 + engine::random::next() % 50;
    m_velocity.y = 100 + engine::random::next() % 70;
    if (engine::random::next() % 2 == 0)
        m_velocity.x = -m_velocity.x;
    // The drag points against the sideways speed, whichever way that was rolled.
    m_drag = m_velocity.x < 0 ? kDrag : -kDrag;
    run(act::scaleTo(kGrowSeconds, kFullScale));
}

void GoldEffect::update(float dt) {
    if (m_state != State::Flying)
        return;
    // A frame of 1/60 s gives 0.2, so a sideways speed of 50 moves the coin 10 points and then
    // loses 1.2 to drag.
    const auto time = static_cast<float>(dt / kFrameSeconds * kUnitsPerFrame);
    m_offset += m_velocity * time;
    m_velocity += engine::Vec2{m_drag, kGravity} * time;
    // The two share a sign only after the drag has carried the speed past zero; from then on the
    // coin drops straight down.
    if (m_velocity.x * m_drag > 0) // drag stops a coin, but never turns it round
        m_velocity.x = m_drag = 0;
    setPosition(m_start + m_offset);
    if (m_offset.y < -kFallDistance)
        reserveRemove();
}

void GoldEffect::reserveRemove() {
    // Leaving Flying makes update return early, so the coin stops moving and the shrinking is not
    // started again on the next frame.
    m_state = State::RemovalReserved;
    run(act::sequence({act::scaleTo(kShrinkSeconds, kSmallScale), act::call([this] { onFinish(); })}));
}
