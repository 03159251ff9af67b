#pragma once

#include "engine/scene/Transition.h"

/// A cross-fade between two snapshots. The old scene leaves at the start, and the pictures that only it used are
/// freed before the new scene is drawn.
class KeloTransition_CrossFade : public engine::Transition {
public:
    using Transition::Transition;

    /// Pooled; null without an incoming scene.
    static KeloTransition_CrossFade* create(float duration, engine::Scene* incoming);

    void onEnterStage() override;
    void onExitStage() override;
    /// Only the snapshots show, unless they could not be made.
    void draw(engine::Renderer& renderer) override;

private:
    void dismissOutgoing();
};
