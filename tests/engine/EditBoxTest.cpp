/*
 * Types into an edit box through the focused text receiver and compares the delegate calls,
 * written into one string, with the expected sequence. The constructor taps the box, so each test
 * starts in editing with "began " already recorded.
 */
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Button.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EditBoxes : public EngineFixture, public EditBoxDelegate {
protected:
    EditBoxes() {
        m_box->setPosition({320, 480});
        m_box->setDelegate(this);
        m_scene->add(m_box);
        tap({320, 480});
    }

    void editingBegan(EditBox*) override { m_events += "began "; }
    void editingEnded(EditBox*, bool confirmed) override { m_events += confirmed ? "confirmed " : "left "; }
    void textChanged(EditBox*, const std::string& text) override { m_events += "[" + text + "] "; }
    void returnPressed(EditBox* box) override {
        // Detaching the box from its own callback checks that it survives this.
        m_events += "return";
        box->detach();
    }

    // Valid only while a box is being edited; otherwise focused() is null.
    static TextReceiver& keyboard() { return *textinput::focused(); }

    EditBox* m_box = create<EditBox>(Size{200, 50});
    std::string m_events;
};

TEST_F(EditBoxes, EditsByCharacterWithinItsLimit) {
    m_box->setMaxLength(4);
    // The newline is dropped, leaving three characters. Left and Backspace remove the middle one,
    // Backspace at the start changes and reports nothing, and Delete removes the "a".
    keyboard().insertText("a한\nc");
    for (EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete})
        keyboard().pressKey(key);
    // One of four characters is taken, so three fit: the chick counts as one despite its four
    // bytes. The "6" then changes nothing and is not reported.
    keyboard().insertText("🐣2345");
    keyboard().insertText("6");
    keyboard().pressKey(EditKey::Return);
    EXPECT_EQ(m_events, "began [a한c] [ac] [c] [🐣23c] confirmed return");
    EXPECT_FALSE(textinput::focused());
}

TEST_F(EditBoxes, CompositionIsNoTextUntilItIsCommitted) {
    keyboard().insertText("a");
    keyboard().setComposition("하");
    // During composition, Backspace must leave the committed "a" alone.
    keyboard().pressKey(EditKey::Backspace);
    EXPECT_EQ(m_box->text(), "a");
    keyboard().insertText("한");
    keyboard().setComposition("글");
    // Leaving commits the pending composition first, so nothing typed is lost.
    keyboard().pressKey(EditKey::Cancel);
    EXPECT_EQ(m_events, "began [a] [a한] [a한글] left ");
}

TEST_F(EditBoxes, TapInsideMovesTheCaretAndTapElsewhereStillReachesItsButton) {
    keyboard().insertText("bc");
    // The box starts at x = 220, so this tap lands before the "b".
    tap({225, 480});
    keyboard().insertText("a");

    auto* send = create<Button>(nullptr, "onSend", [this](Node*) { m_events += "send "; });
    send->setSize({100, 100});
    m_scene->add(send);
    // The button must fire on the very tap that ends editing, and it does so before the box
    // reports that it was left.
    tap({10, 10});
    step();
    EXPECT_EQ(m_events, "began [bc] [abc] send left ");
}

TEST_F(EditBoxes, LongTextScrollsWithinTheBox) {
    // The box spans 220 to 420. White at 400 means that the end of the text, behind forty spaces,
    // was brought into view.
    keyboard().insertText(std::string(40, ' ') + "████████████████");
    render();
    EXPECT_TRUE(near(pixel(400, 480), {255, 255, 255}, 80));
    EXPECT_TRUE(near(pixel(225, 480), {0, 0, 0}));
}

TEST_F(EditBoxes, KeyboardGoesToOneBoxAndLeavesWithIt) {
    auto* other = create<EditBox>(Size{10, 10});
    m_scene->add(other);
    other->beginEditing();
    EXPECT_EQ(m_events, "began left ");
    EXPECT_TRUE(other->isEditing());
    // The keyboard must not stay with a box that has left the scene.
    other->detach();
    EXPECT_FALSE(textinput::focused());
}

} // namespace
