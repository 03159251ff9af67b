#pragma once

#include "engine/scene/Layer.h"

/// Swallows every touch at the buttons' own priority: buttons added after it still work, those before it do not.
class TouchConsumeLayer : public engine::Layer {
public:
    static constexpr int kPriority = -128;

    TouchConsumeLayer();

    /// Tints the screen behind with the colour and its alpha.
    void setColor(engine::Color color) override;
    bool touchBegan(engine::Touch&) override { return true; }
};
