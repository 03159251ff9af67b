#pragma once

#include "engine/scene/Node.h"

/// Clips its children to the opaque pixels of one of them. The children count in the order of adding: the leading
/// ones of negative z-order are drawn whole, the next is the mask, and all after it are clipped.
class KeloClipNode : public engine::Node {
public:
    /// The mask covers where its alpha, from 0 to 1, is above this. 0 at first.
    virtual void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void visit(engine::Renderer& renderer) override;

private:
    void drawMask(Node& mask, engine::Renderer& renderer) const;

    float m_alphaThreshold = 0;
};
