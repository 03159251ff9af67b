#pragma once

namespace engine {

/// A GL blend function. All textures and vertex colours are premultiplied by their alpha.
struct Blend {
    /// The values are GL's own.
    enum Factor : unsigned {
        Zero = 0,
        One = 1,
        SrcColor = 0x300,
        OneMinusSrcColor,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstAlpha,
        OneMinusDstAlpha,
        DstColor,
        OneMinusDstColor
    };

    Factor source, destination;

    static constexpr Blend normal() { return {One, OneMinusSrcAlpha}; }
    static constexpr Blend additive() { return {One, One}; }
    /// Replaces what is there; the cheapest.
    static constexpr Blend none() { return {One, Zero}; }
    bool operator==(const Blend&) const = default;
};

} // namespace engine
