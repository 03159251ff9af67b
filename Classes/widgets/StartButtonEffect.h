#pragma once

#include "Classes/widgets/MaskSprite.h"

/// A shine that sweeps over a button again and again: the button's picture, seen through a moving mask.
class StartButtonEffect : public engine::Node {
public:
    StartButtonEffect(engine::Sprite* button, engine::Sprite* shine) : m_button(button), m_shine(shine) {}
    bool init() override { return m_button && m_shine; }

    void setOpacity(uint8_t opacity) override;
    /// The shine's size, centred on the node's position.
    engine::Rect getBoundingBox() const;

    void update(float dt) override;
    void onEnterStage() override;
    void onExitStage() override;

private:
    void rewind() { m_shine->setX(-m_button->size().width / 2); }

    engine::Ref<engine::Sprite> m_button, m_shine;
    engine::Ref<MaskSprite> m_masked;
};
