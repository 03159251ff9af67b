/*
 * Shows the field's text on one line, scrolled so that the caret stays in view, with the caret and
 * an underline beneath the composed part. `show` measures and stores the positions once for each
 * change, and `draw` just subtracts the scroll from them.
 */
#include "engine/widgets/EditBoxLine.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;

} // namespace

EditBox::Line::Line() : m_label(make<Label>()) {
    m_label->setAnchor({0, 0.5f});
    m_label->setAlign(Align::Left);
    add(m_label);
    startUpdates();
}

void EditBox::Line::show(const std::u32string& text, size_t composedFrom, size_t caret, bool editing) {
    m_text = text;
    m_editing = editing;
    // Restarts the blink, so that the caret is visible right after a change.
    m_blinkTime = 0;
    m_label->setText(encodeUtf8(text));
    if (editing) {
        m_caretX = widthUpTo(caret);
        m_composedX = composedFrom == caret ? m_caretX : widthUpTo(composedFrom);
        const float room = size().width - kCaretWidth;
        // With room for 100, a text of 250 and the caret at its end, the scroll becomes 150;
        // moving the caret to 120 makes it 120. The maximum comes second, so that a short text,
        // whose limit is negative, ends at 0.
        m_scroll = std::min({m_scroll, m_caretX, m_label->size().width - room});
        m_scroll = std::max({m_scroll, m_caretX - room, 0.0f});
    } else {
        m_scroll = 0;
    }
    m_label->setPosition({-m_scroll, size().height / 2});
}

size_t EditBox::Line::placeAt(float x) const {
    size_t place = 0;
    for (float left = 0; place < m_text.size(); ++place) {
        const float right = widthUpTo(place + 1);
        // The nearer edge wins: for a character from 10 to 20, 14 gives the place before it and 16
        // the one after. Beyond the last, the result is the text's length.
        if (x + m_scroll < (left + right) / 2)
            break;
        left = right;
    }
    return place;
}

float EditBox::Line::widthUpTo(size_t place) const {
    // The beginning is shaped as a whole, because kerning makes widths of single characters add up
    // wrongly.
    return place == 0 ? 0 : TextBlock(encodeUtf8(m_text.substr(0, place)), m_label->style()).size().width;
}

void EditBox::Line::update(float dt) {
    m_blinkTime = std::fmod(m_blinkTime + dt, kBlinkPeriod);
}

void EditBox::Line::visit(Renderer& renderer) {
    // Scrolled text reaches beyond the line and would otherwise show outside the field.
    const ScissorScope clip(renderer, renderer.transform().apply(bounds()));
    Node::visit(renderer);
}

void EditBox::Line::draw(Renderer& renderer) {
    if (!m_editing)
        return;
    const float height = m_label->fontSize() * 1.1f, bottom = (size().height - height) / 2;
    const Color color = m_label->drawnColor();
    if (m_composedX < m_caretX)
        renderer.fillRect({m_composedX - m_scroll, bottom, m_caretX - m_composedX, kCaretWidth}, color);
    if (m_blinkTime < kBlinkPeriod / 2)
        renderer.fillRect({m_caretX - m_scroll, bottom, kCaretWidth, height}, color);
}

} // namespace engine
