#pragma once

#include "engine/text/TextStyle.h"

#include <memory>
#include <vector>

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;

namespace engine {

/// A text shaped and broken into lines. Its measures are in points and the same at every pixel density.
class TextBlock {
public:
    /// Premultiplied RGBA, top row first. Empty when the text leaves no ink.
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;
        /// What it covers, from the block's bottom left; strokes and accents may reach beyond the block.
        Rect area;
    };

    TextBlock(const std::string& text, const TextStyle& style);

    Size size() const { return m_size; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// After shrinking.
    float fontSize() const { return m_fontSize; }
    /// `density` is pixels to a point in x and y.
    Picture paint(Color color, Vec2 density) const;

private:
    struct Line {
        /// The start of its baseline, and its ink, counted rightward and down from the block's top left.
        Vec2 pen;
        Rect ink;
    };

    void fit();
    void setFontSize(float points);
    Size textExtent() const;
    void placeLines();
    Rect inkArea() const;
    void traceOutline(cairo_t* cairo, float drop) const;

    TextStyle m_style;
    std::unique_ptr<PangoLayout, void (*)(void*)> m_layout;
    float m_fontSize = 0;
    Size m_size;
    std::vector<Line> m_lines;
};

} // namespace engine
