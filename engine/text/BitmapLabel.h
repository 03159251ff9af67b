#pragma once

#include "engine/text/TextNode.h"

#include <memory>
#include <optional>

namespace engine {

struct BitmapFont;
class Texture;

/// Text made of the pictures of a bitmap font; changing it costs next to nothing. Characters that the font lacks
/// are left out.
class BitmapLabel : public TextNode {
public:
    /// `engine::create` gives null when the font cannot be read.
    explicit BitmapLabel(std::string text = {}, const std::string& fontFile = {}, float wrapWidth = 0,
                         Align align = Align::Center);
    ~BitmapLabel() override;
    bool init() override { return !m_fontFailed; }

    /// False, with a log line, when the font or its picture cannot be read; it then shows nothing.
    bool setFont(const std::string& fontFile);
    /// The text's own extent, however wide it may grow before it wraps.
    Size size() const override { return arranged().size; }
    /// Only the width counts: lines break at the spaces before it. 0 for no wrapping.
    void setSize(Size box) override { change(m_wrapWidth, box.width); }

    void draw(Renderer& renderer) override;

private:
    struct Arrangement {
        struct Quad {
            Rect target, source;
        };
        Size size;
        std::vector<Quad> quads;
    };

    void invalidate() override { m_arrangement.reset(); }
    const Arrangement& arranged() const;

    std::shared_ptr<const BitmapFont> m_font;
    Ref<Texture> m_texture;
    /// The font's pixels to a point.
    float m_fontScale = 1;
    float m_wrapWidth;
    bool m_fontFailed = false;
    mutable std::optional<Arrangement> m_arrangement;
};

} // namespace engine
