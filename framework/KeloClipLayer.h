#pragma once

#include "engine/scene/ColorLayer.h"

/// Clips its children to its own rectangle, also when it is turned.
class KeloClipLayer : public engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;

    /// Whether its colour is drawn under the children. It is not at first.
    bool getUseBackgroundColor() const { return m_useBackgroundColor; }
    void setUseBackgroundColor(bool use) { m_useBackgroundColor = use; }
    /// Its rectangle in world coordinates.
    engine::Rect getViewRect() const { return worldBounds(); }
    // The stencil needs no work around the drawing.
    bool beforeDraw() { return true; }
    void afterDraw() {}

    bool hasClippingArea() const override { return true; }
    void visit(engine::Renderer& renderer) override;
    void draw(engine::Renderer&) override {}

private:
    bool m_useBackgroundColor = false;
};
