#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The share of the spare room that lies before (left of, or above) an aligned text.
template <class Alignment>
constexpr float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// How a text is set in an outline font.
struct TextStyle {
    /// A stroke of that width around the letters, or their shadow that far below.
    struct Effect {
        Color color{0, 0, 0, 255};
        float size = 0;
        bool operator==(const Effect&) const = default;
    };

    /// Empty for the game's own font, which also stands in for any that is not installed.
    std::string family;
    float fontSize = 24;
    bool bold = true;
    /// A width makes the text wrap; with a height too it shrinks until it fits.
    Size box;
    float maxWidth = 0;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    Effect stroke, shadow;
};

} // namespace engine
