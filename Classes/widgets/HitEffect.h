#pragma once

#include "Classes/widgets/TimelineEffect.h"

/// The flash of one hit. It plays when it enters the stage; its delegate removes it.
class HitEffect : public TimelineEffect {
public:
    /// Mirror the direct children that are sprites.
    void flipX() { scaleSprites({-1, 1}); }
    void flipY() { scaleSprites({1, -1}); }

    void onEnterStage() override;
    void onExitStage() override;

private:
    void scaleSprites(engine::Vec2 factor);
};
