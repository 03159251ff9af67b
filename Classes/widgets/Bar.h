#pragma once

#include "Classes/widgets/Clipped.h"
#include "engine/scene/Node.h"

/// A gauge: it shows the left or the bottom part of its rectangle. Its children are the full gauge's picture.
class Bar : public Clipped<engine::Node> {
public:
    enum Direction { kHorizontal = 0, kVertical = 1 };

    /// Animated, it moves from where it is toward `to` by `step` a drawn frame, upward when `from` is below `to`.
    void updateRatio(float from, float to, bool animated, float step);
    float getCurrentScale() const { return m_current; }
    /// Anything but `kVertical` is horizontal.
    void setDirection(int direction) { m_direction = direction; }

    engine::Rect revealed() const override;
    void visit(engine::Renderer& renderer) override;

private:
    float m_from = 1, m_target = 1, m_current = 1, m_step = 0;
    bool m_animated = false;
    int m_direction = kHorizontal;
};
