/*
 * Builds one modal dialog from the bottom up: buttons, text field and message are each given the
 * height where the part below ended and return their own, so the panel's height is known only at
 * the end. A pressed button, Return in the field and the stack's key handling all meet in answer,
 * which passes the button's index and the field's text to the callback. The layer swallows the
 * touches that miss the buttons, and the end of such a touch settles the keyboard again.
 */
#include "host/desktop/DialogBox.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <algorithm>

using namespace engine;

namespace {
// Ahead of everything in the game. Among equals the newest is asked first, which stacks the dialogs.
constexpr int kPriority = -1'000'000;
constexpr Color kPlum = Color::hex(0x3b1f3f), kShade = Color::hex(0x1e0f24, 150);
constexpr float kWidth = 560, kInnerWidth = 470, kButtonHeight = 84, kGap = 14, kTallestMessage = 440;
constexpr size_t kLongestInput = 200;

NineSlice* kitPiece(const std::string& name, NineSlice::Insets insets, Size size) {
    FrameCache::shared().loadSheet("lytResources/kit.plist");
    auto* piece = create<NineSlice>();
    piece->setFrame(FrameCache::shared().frame("kit_" + name + ".png"));
    piece->setInsets(insets);
    piece->setSize(size);
    return piece;
}

Label* outlined(const std::string& text, float fontSize, float maxWidth) {
    auto* label = create<Label>(text, fontSize);
    label->setStroke(kPlum, 3);
    label->setMaxWidth(maxWidth);
    return label;
}
} // namespace

DialogBox::DialogBox(HostDialog dialog, Answer answer)
    : ColorLayer(kShade), m_dialog(std::move(dialog)), m_answer(std::move(answer)) {
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(kPriority);
    setTouchEnabled(true);

    constexpr float kBottomMargin = 48;
    const float topMargin = m_dialog.title.empty() ? 52 : 72;
    // The size is still empty here, since the parts decide the height. They are placed from the
    // panel's bottom and kWidth, so setting the size later does not move them.
    m_panel = kitPiece("panel", {60, 60, 60, 64}, {});
    // Read from the inside out. Two buttons, no field, no title and the shortest message give 48 +
    // 84 + 14 = 146, then 90 more for 236, and 52 on top for 288.
    const float height = addMessage(addField(addButtons(kBottomMargin))) + topMargin;
    addTitle(height);
    m_panel->setSize({kWidth, height});
    m_panel->setPosition(size().center());
    m_panel->setScale(0.85f);
    m_panel->run(act::scaleTo(0.18f, 1, ease::backOut));
    add(m_panel);
}

float DialogBox::addButtons(float y) {
    // Two stand side by side with the accepting one on the left; more are stacked.
    const int count = m_dialog.buttons.size();
    // There are two columns only for exactly two buttons, so the division leaves no remainder.
    const int columns = count == 2 ? 2 : 1, rows = count / columns;
    const float width = count > 2 ? kInnerWidth - 60 : (kInnerWidth - kGap) / 2;
    for (int i = 0; i < count; ++i) {
        // The order of the tests matters for a lone button, which is both first and last and turns
        // out green.
        const char* face = i == 0 ? "btn_green" : i == count - 1 ? "btn_wood" : "btn_blue";
        auto* button = create<Button>(kitPiece(face, {32, 30, 32, 38}, {width, kButtonHeight}), "hostAnswer",
                                      [this, i](Node*) { answer(i); });
        button->setCaption(outlined(m_dialog.buttons[i], 30, width - 40));
        button->placeCaption({0, 6});
        // Equal to the layer's own priority: the button is newer and so is asked before the layer.
        button->setTouchPriority(kPriority);
        // Two buttons are 228 wide and stand at x = 159 and 401. Rows count downwards from the
        // top, so of three buttons the first is centred at y + 210 and the last at y + 42.
        button->setPosition({kWidth / 2 + (i % columns - (columns - 1) / 2.f) * (width + kGap),
                             y + (rows - i / columns - 0.5f) * kButtonHeight});
        m_panel->add(button);
        m_buttons.emplace_back(button);
    }
    return y + rows * kButtonHeight + kGap;
}

float DialogBox::addField(float y) {
    if (!m_dialog.input)
        return y;
    constexpr Size kSize{kInnerWidth, 64};
    m_field = create<EditBox>(kSize, kitPiece("field", {22, 22, 22, 22}, kSize));
    m_field->setFont("", 28);
    m_field->setTextColor(kPlum);
    m_field->setMaxLength(kLongestInput);
    m_field->setText(*m_dialog.input);
    // Return in the field arrives at returnPressed, which answers with the first button.
    m_field->setDelegate(this);
    m_field->setPosition({kWidth / 2, y + kSize.height / 2});
    m_panel->add(m_field);
    return y + kSize.height + kGap;
}

float DialogBox::addMessage(float y) {
    constexpr float kShortest = 90;
    auto* message = create<Label>(m_dialog.message, 27);
    message->setColor(kPlum);
    // With the width fixed and no height, the label measures its wrapped text. That height plus
    // the gap is then held between 90 and 440: 200 gives 214, and 600 gives 440.
    message->setSize({kInnerWidth, 0});
    const float height = std::clamp(message->size().height + kGap, kShortest, kTallestMessage);
    message->setSize({kInnerWidth, height});
    message->setPosition({kWidth / 2, y + height / 2});
    m_panel->add(message);
    return y + height;
}

void DialogBox::addTitle(float y) {
    if (m_dialog.title.empty())
        return;
    constexpr Size kSize{460, 92};
    NineSlice* ribbon = kitPiece("ribbon_blue", {76, 0, 76, 0}, kSize);
    // The 92 high ribbon is centred 14 below the panel's top edge, so it sticks out by 32 and
    // reaches 60 down, within the 72 that the constructor keeps free for a title.
    ribbon->setPosition({kWidth / 2, y - 14});
    Label* title = outlined(m_dialog.title, 34, kSize.width - 130);
    title->setPosition(kSize.center() + Vec2{0, 8});
    ribbon->add(title);
    m_panel->add(ribbon);
}

void DialogBox::touchEnded(Touch&) {
    takeKeyboard(); // the field has just heard of this tap, and would give the keyboard up if it was beside it
}

// Without a field of its own, the dialog cancels whichever one has the focus, so that typing does
// not go on into something beneath it.
void DialogBox::takeKeyboard() {
    if (m_field)
        m_field->beginEditing();
    else if (TextReceiver* field = textinput::focused())
        field->pressKey(EditKey::Cancel);
}

void DialogBox::answer(int button) const {
    m_answer(button, m_field ? m_field->text() : "");
}
