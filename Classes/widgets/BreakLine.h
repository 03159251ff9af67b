#pragma once

#include "Classes/widgets/Clipped.h"
#include "engine/scene/Layer.h"

/// The crack over an egg: it shows the top part of its rectangle, so the crack grows downward.
class BreakLine : public Clipped<engine::Layer> {
public:
    engine::Rect revealed() const override {
        const engine::Rect whole = bounds();
        const float height = whole.height * filledShare(ratio);
        return {whole.x, whole.top() - height, whole.width, height};
    }

    /// Written by the owner: 0 shows nothing, 1 all.
    float ratio = 0;
};
