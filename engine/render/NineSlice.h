#pragma once

#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// A picture that takes any size by stretching its middle and keeping its corners. Anchored at its centre.
class NineSlice : public Node {
public:
    /// The borders that are kept, in points.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// Pooled, at the picture's size. Null when the picture is missing.
    static NineSlice* fromFrame(const std::string& frameName);
    static NineSlice* fromFrame(Frame* frame);

    NineSlice();

    Frame* frame() const { return m_frame; }
    /// Keeps the node's size if it has one.
    void setFrame(Frame* frame);
    /// Until they are set, a third of the picture on each side.
    void setInsets(Insets insets) { m_insets = insets; }

    void draw(Renderer& renderer) override;

private:
    Ref<Frame> m_frame;
    std::optional<Insets> m_insets;
};

} // namespace engine
