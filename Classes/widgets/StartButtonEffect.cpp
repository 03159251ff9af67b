/*
 * Moves a mask across a button's picture and renders the masked result again on each update.
 * `onEnterStage` builds the masked sprite and only then starts the updates, which use all three
 * sprites unchecked.
 */
#include "Classes/widgets/StartButtonEffect.h"

#include "engine/render/FrameCache.h"

namespace {

constexpr float kShineY = 12, kPointsPerFrame = 10;

} // namespace

void StartButtonEffect::setOpacity(uint8_t opacity) {
    if (m_masked)
        m_masked->setOpacity(opacity);
}

engine::Rect StartButtonEffect::getBoundingBox() const {
    const engine::Size size = m_shine ? m_shine->size() : engine::Size{};
    return engine::Rect::of(position() - size.center(), size);
}

void StartButtonEffect::update(float /*dt*/) {
    // Past the button's right side the sweep starts over. For a button 200 wide, `rewind` sets x
    // to -100 and the step below makes it -90 before anything is drawn.
    if (m_shine->bounds().x >= m_button->size().width)
        rewind();
    // The step ignores the elapsed time, so the speed follows the frame rate: 600 points a second
    // at 60 frames.
    m_shine->setX(m_shine->position().x + kPointsPerFrame);
    m_masked->setImageAndMask(m_button, m_shine);
}

void StartButtonEffect::onEnterStage() {
    Node::onEnterStage();
    if (!m_button || !m_shine)
        return;
    rewind();
    m_shine->setY(kShineY);
    m_button->setPosition({});
    m_masked = MaskSprite::create(m_button, m_shine);
    add(m_masked);
    engine::FrameCache::shared().loadSheet("lytResources/ui002.plist");
    startUpdates();
}

void StartButtonEffect::onExitStage() {
    // With both sprites gone, entering the stage again stops at the null check there.
    m_button = m_shine = nullptr;
    m_masked = nullptr;
    removeAll();
    stopAll();
    setUserObject(nullptr);
    Node::onExitStage();
}
