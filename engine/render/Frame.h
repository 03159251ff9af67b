#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture that is part of a texture. Everything is in points, measured from the top left.
class Frame : public Object {
public:
    explicit Frame(Texture* whole) : Frame(whole, Rect::of({}, whole->size())) {}
    Frame(Texture* texture, Rect rect) : Frame(texture, rect, {}, rect.size()) {}
    Frame(Texture* texture, Rect rect, Vec2 offset, Size size)
        : texture(texture), rect(rect), offset(offset), size(size) {}

    const Ref<Texture> texture;
    /// Its place in the texture.
    const Rect rect;
    /// Where that part lies in the picture, whose transparent border was trimmed off, and the untrimmed size.
    const Vec2 offset;
    const Size size;
};

} // namespace engine
