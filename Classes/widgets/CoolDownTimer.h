#pragma once

#include "Classes/state/Saturate.h"
#include "Classes/widgets/Clipped.h"
#include "engine/layout/Bindings.h"
#include "engine/text/BitmapLabel.h"

/// A square that fills from the bottom over the cool time, then starts again. Entering the stage resets it.
class CoolDownTimer : public Clipped<engine::Node>, public engine::LayoutBindable {
public:
    static constexpr float kSide = 81;

    /// Counts whole seconds only.
    void setCoolTime(float seconds) { m_coolTime = std::max(0, saturate::toInt(seconds)); }
    float getRemainingTime() const { return m_coolTime - m_elapsed; }
    /// The fill stays where it is.
    void stop() { stopUpdates(); }

    engine::Rect revealed() const override;
    void bindLayout(engine::Bindings& b) override { b.member("m_timeLabel", m_timeLabel); }
    void update(float dt) override;
    void onEnterStage() override;
    void onExitStage() override;

    /// Written by the owner.
    engine::Ref<engine::BitmapLabel> m_timeLabel;

private:
    int m_coolTime = 0;
    float m_elapsed = 0;
};
