#pragma once

#include "engine/text/TextNode.h"

#include <memory>

namespace engine {

class TextBlock;
class Texture;

/// Text in an outline font, in any script. It is shaped only when measured or drawn, and painted only when seen, at
/// the density at which it is seen. Its colour is that of the letters: stroke, shadow and emoji keep their own.
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, float fontSize = 24);
    Label(std::string text, const std::string& font, float fontSize, Size box = {});
    ~Label() override;

    const TextStyle& style() const { return m_style; }
    /// A family, or a name like "Arial-BoldMT", which also says the weight. Empty for the game's font, in bold.
    void setFont(const std::string& name);
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float points) { change(m_style.fontSize, points); }
    void setBold(bool bold) { change(m_style.bold, bold); }
    void setVAlign(VAlign valign) { change(m_style.valign, valign); }
    void setStroke(Color color, float width) { change(m_style.stroke, {color, width}); }
    void setShadow(Color color, float drop) { change(m_style.shadow, {color, drop}); }

    /// The box, where one is set, else the text's extent.
    Size size() const override;
    /// Sets the box: a width makes the text wrap; with a height too it shrinks until it fits. 0 leaves a side free.
    void setSize(Size box) override { change(m_style.box, box); }
    int lineCount() const;

    void draw(Renderer& renderer) override;

private:
    void invalidate() override;
    const TextBlock& block() const;
    void paint(Color color, Vec2 density);

    TextStyle m_style;
    mutable std::unique_ptr<TextBlock> m_block;

    Ref<Texture> m_texture;
    Rect m_area;
    bool m_painted = false;
    Color m_paintedColor;
    Vec2 m_paintedDensity;
    /// The scale at which it was last drawn, and for how many frames that has held.
    float m_zoom = 1;
    int m_steadyFrames = 0;
    Vec2 m_origin;
};

} // namespace engine
