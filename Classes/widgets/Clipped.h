#pragma once

#include "engine/render/Renderer.h"

/// A node that shows, of itself and its children, only one rectangle. The scissor test costs no texture.
template <class Base>
class Clipped : public Base {
public:
    /// In the parent's coordinates.
    virtual engine::Rect revealed() const = 0;

    void visit(engine::Renderer& renderer) override {
        if (!this->isVisible())
            return;
        const engine::ScissorScope scissor(renderer, renderer.transform().apply(revealed()));
        Base::visit(renderer);
    }
};

/// `part / whole`, or 0 when there is no whole: a gauge without a maximum is empty.
inline float gaugeRatio(double part, double whole) {
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

/// The share of a gauge that a ratio fills, from 0 to 1. What is not a number fills nothing.
inline float filledShare(float ratio) {
    return std::isfinite(ratio) && ratio > 0 ? std::fmin(ratio, 1.f) : 0;
}
