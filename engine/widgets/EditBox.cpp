/*
 * Edits one line of text held as UTF-32, so that the caret and the length limit count code points.
 * Typed text, keys and touches change `m_text`, `m_composition` and `m_caret`, and `refresh` then
 * passes the result to the line that draws it. The composition is shown at the caret but stays out
 * of `m_text` until it is inserted. Whether the field is being edited is not stored here but read
 * from `textinput`, so touch registration must be renewed after the focus changes.
 */
#include "engine/widgets/EditBox.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/EditBoxLine.h"
#include "engine/widgets/MenuItem.h"

#include <limits>

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr uint8_t kPlaceholderOpacity = 170;
/// Ahead of everything, to notice a tap elsewhere.
constexpr int kEditingPriority = std::numeric_limits<int>::min();
constexpr const char* kLeaveTimer = "leave";

// Line breaks and tabs are among these; dropping them keeps the text on one line.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
}

} // namespace

EditBox::EditBox(Size size, NineSlice* background)
    : m_background(background), m_line(make<Line>()), m_placeholder(make<Label>()) {
    setAnchor({0.5f, 0.5f});
    m_placeholder->setAnchor({0, 0.5f});
    m_placeholder->setOpacity(kPlaceholderOpacity);
    add(m_background);
    add(m_placeholder);
    add(m_line);
    EditBox::setSize(size);
}

EditBox::~EditBox() {
    // The focus is kept outside the field and must not outlive it.
    textinput::release(*this);
}

std::string EditBox::text() const {
    return encodeUtf8(m_text);
}

void EditBox::setText(const std::string& text) {
    m_text.clear();
    m_composition.clear();
    m_caret = 0;
    // Goes through the same filter and length limit as typing and leaves the caret at the end, but
    // tells the delegate nothing.
    splice(text);
    refresh();
}

const std::string& EditBox::placeholder() const {
    return m_placeholder->text();
}

void EditBox::setPlaceholder(const std::string& text) {
    m_placeholder->setText(text);
}

void EditBox::setFont(const std::string& name, float points) {
    for (Label* label : {&m_line->label(), m_placeholder.get()}) {
        label->setFont(name);
        label->setFontSize(points);
    }
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_line->label().setColor(color);
}

void EditBox::setPlaceholderColor(Color color) {
    m_placeholder->setColor(color);
}

void EditBox::setSize(Size size) {
    Node::setSize(size);
    if (m_background) {
        m_background->setSize(size);
        m_background->setPosition(size.center());
    }
    m_line->setPosition({kPadding, 0});
    // A field 200 wide leaves 176 for the text. The placeholder's limit below is read from this
    // size, so the line is sized first.
    m_line->setSize({size.width - 2 * kPadding, size.height});
    m_placeholder->setPosition({kPadding, size.height / 2});
    m_placeholder->setMaxWidth(m_line->size().width);
    refresh();
}

void EditBox::beginEditing() {
    // Comes before the early return, so that starting again also calls off an ending that a tap
    // elsewhere has scheduled.
    timers().cancel(kLeaveTimer);
    if (isEditing() || !isOnStage())
        return;
    // The delegate may drop the last other reference to the field during its callback.
    const Ref<Node> keep = this;
    textinput::focus(*this);
    m_caret = m_text.size();
    refresh();
    refreshTouch();
    if (m_delegate)
        m_delegate->editingBegan(this);
}

void EditBox::endEditing(bool confirmed) {
    if (!isEditing())
        return;
    const Ref<Node> keep = this;
    insertText(encodeUtf8(m_composition)); // what the player sees in the field is what was entered
    textinput::release(*this);
    refresh();
    refreshTouch();
    // Tested again before each callback, because the one before may have removed the delegate or
    // taken the field off the stage.
    if (m_delegate && isOnStage())
        m_delegate->editingEnded(this, confirmed);
    if (m_delegate && isOnStage() && confirmed)
        m_delegate->returnPressed(this);
}

void EditBox::insertText(const std::string& text) {
    // The inserted text takes the composition's place. Callers that pass the composition itself
    // encode a copy first.
    m_composition.clear();
    if (splice(text))
        edited();
    else
        refresh();
}

void EditBox::setComposition(const std::string& text) {
    // Not held to the maximum length; the cut comes when it is inserted.
    m_composition = decodeUtf8(text);
    std::erase_if(m_composition, isControl);
    refresh();
}

void EditBox::pressKey(EditKey key) {
    if (key == EditKey::Return || key == EditKey::Cancel)
        return endEditing(key == EditKey::Return);
    if (!m_composition.empty())
        return; // the other keys belong to the input method meanwhile

    const bool atStart = m_caret == 0, atEnd = m_caret == m_text.size();
    if ((key == EditKey::Backspace && !atStart) || (key == EditKey::Delete && !atEnd)) {
        // In "abc" with the caret at 2, Backspace removes the b and moves the caret to 1, while
        // Delete removes the c and leaves it at 2.
        m_text.erase(key == EditKey::Backspace ? --m_caret : m_caret, 1);
        return edited();
    }
    if (key == EditKey::Left && !atStart)
        --m_caret;
    else if (key == EditKey::Right && !atEnd)
        ++m_caret;
    else if (key == EditKey::Home || key == EditKey::End)
        m_caret = key == EditKey::Home ? 0 : m_text.size();
    refresh();
}

bool EditBox::splice(const std::string& text) {
    std::u32string added = decodeUtf8(text);
    std::erase_if(added, isControl);
    if (m_maxLength > 0)
        added = added.substr(0, m_maxLength - std::min(m_maxLength, m_text.size()));
    m_text.insert(m_caret, added);
    m_caret += added.size();
    return !added.empty();
}

void EditBox::edited() {
    refresh();
    const Ref<Node> keep = this;
    if (m_delegate)
        m_delegate->textChanged(this, text());
}

void EditBox::refresh() {
    const std::u32string shown = std::u32string(m_text).insert(m_caret, m_composition);
    // With "abcd", the caret at 2 and "xy" being composed, the line gets "abxycd", an underline
    // from 2 and a caret at 4.
    m_line->show(shown, m_caret, m_caret + m_composition.size(), isEditing());
    m_placeholder->setVisible(shown.empty());
}

bool EditBox::isHit(Vec2 point) const {
    const Vec2 local = toLocal(point);
    return isShown() && localBounds().contains(local) && !checkClipped(local);
}

bool EditBox::touchBegan(Touch& touch) {
    // While editing, touches outside are accepted too, or `touchEnded` would not learn of a tap
    // elsewhere.
    return isEditing() || isHit(touch.point());
}

void EditBox::touchEnded(Touch& touch) {
    if (!isHit(touch.point())) {
        // A frame later, so that a send button under the same tap still finds the text.
        if (isEditing()) {
            // Done at once, since `text` leaves the composition out and may be read before the
            // timer fires.
            insertText(encodeUtf8(m_composition));
            timers().once(kLeaveTimer, 0, [this] { endEditing(); });
        }
    } else if (!isEditing()) {
        beginEditing();
    } else if (m_composition.empty()) {
        m_caret = m_line->placeAt(m_line->toLocal(touch.point()).x);
        refresh();
    }
}

void EditBox::onEnterStage() {
    Node::onEnterStage();
    refreshTouch();
}

void EditBox::onExitStage() {
    Node::onExitStage();
    textinput::release(*this);
    // An unfinished composition is dropped here, not entered, unlike in `endEditing`.
    m_composition.clear();
    refresh();
    refreshTouch();
}

void EditBox::refreshTouch() {
    if (isOnStage())
        TouchDispatcher::shared().add(this, isEditing() ? kEditingPriority : MenuItem::kDefaultPriority,
                                      !isEditing());
    else
        TouchDispatcher::shared().remove(this);
}

} // namespace engine
