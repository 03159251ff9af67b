/*
 * Draws a picture as up to nine rectangles. Each axis is cut into three slices on its own, and
 * every pair of a row and a column gives one rectangle. The cuts are made on the untrimmed
 * picture, then narrowed to the part that the texture really holds.
 */
#include "engine/render/NineSlice.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {
struct Slice {
    float source, sourceLength, target, targetLength;
};

/// Cuts one axis of the picture in three. `kept` and `keptLength` tell which part of it survived trimming; sources
/// count from there.
std::array<Slice, 3> cut(float picture, float first, float last, float length, float kept, float keptLength) {
    // Borders that do not fit share the length in proportion: two borders of 10 on a length of 10
    // shrink to 5 each and leave the middle nothing.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    const float from[] = {0, first, picture - last, picture};
    const float to[] = {0, first * squeeze, length - last * squeeze, length};
    std::array<Slice, 3> slices{};
    for (int i = 0; i < 3; ++i) {
        // With a picture of 30, borders of 10, a length of 60 and 4 to 26 kept, the first slice
        // takes 6 from source 0 to target 4, the middle stretches 10 to 40 at target 10, and the
        // last takes 6 from source 16 to target 50.
        const float begin = std::max(from[i], kept), end = std::min(from[i + 1], kept + keptLength);
        // Skips a slice that was trimmed away, and also one of no length, which would divide by
        // zero below. It stays all zero.
        if (end <= begin)
            continue;
        const float stretch = (to[i + 1] - to[i]) / (from[i + 1] - from[i]);
        slices[i] = {begin - kept, end - begin, to[i] + (begin - from[i]) * stretch, (end - begin) * stretch};
    }
    return slices;
}
} // namespace

NineSlice* NineSlice::fromFrame(const std::string& frameName) {
    return fromFrame(FrameCache::shared().frame(frameName));
}

NineSlice* NineSlice::fromFrame(Frame* frame) {
    NineSlice* node = frame ? create<NineSlice>() : nullptr;
    if (node)
        node->setFrame(frame);
    return node;
}

NineSlice::NineSlice() {
    setAnchor({0.5f, 0.5f});
    setShader(Shader::standard());
}

void NineSlice::setFrame(Frame* frame) {
    m_frame = frame;
    // Only a node without a size takes the picture's, so changing the frame later does not undo a
    // chosen size.
    if (frame && size() == Size{})
        setSize(frame->size);
}

void NineSlice::draw(Renderer& renderer) {
    if (!m_frame || !renderer.isFilling())
        return;
    const Frame& frame = *m_frame;
    const auto [width, height] = frame.size;
    const Insets insets = m_insets.value_or(Insets{width / 3, height / 3, width / 3, height / 3});
    const auto columns = cut(width, insets.left, insets.right, size().width, frame.offset.x, frame.rect.width);
    const auto rows = cut(height, insets.top, insets.bottom, size().height, frame.offset.y, frame.rect.height);
    const Color color = drawnColor();
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            // Leaves out the empty slices from the cut and a middle that was squeezed to nothing.
            if (row.targetLength <= 0 || column.targetLength <= 0)
                continue;
            // Slices count from the top but the node's y grows upwards: at height 60, a top row of
            // 10 is drawn at y 50. The source rectangle stays measured from the top.
            renderer.drawRect(
                {frame.texture, shader()},
                {column.target, size().height - row.target - row.targetLength, column.targetLength,
                 row.targetLength},
                {frame.rect.x + column.source, frame.rect.y + row.source, column.sourceLength, row.sourceLength},
                color);
        }
    }
}

} // namespace engine
