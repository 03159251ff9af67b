#pragma once

#include "Classes/widgets/Clipped.h"
#include "engine/scene/Node.h"

/// One band of a picture, for a skill's cut-in. The band keeps its height whatever the node's scale.
class CroppedImage : public Clipped<engine::Node> {
public:
    static constexpr float kBandHeight = 186;

    /// The band's top lies `offset` points above the picture's. `scale` is only kept; the owner scales the node.
    void setValue(engine::Node* sprite, float scale, float offset);
    float cropScale() const { return m_cropScale; }

    engine::Rect revealed() const override;

private:
    float m_cropScale = 1, m_offset = 0;
};
