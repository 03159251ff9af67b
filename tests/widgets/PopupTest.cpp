/*
 * Checks which touches get past a dialog, a spinner and a scroll menu. Button and dialog callbacks
 * append words to `m_heard`, so one string shows which handlers ran and in what order, and a
 * blocked tap leaves no word. A button placed under the popup shows whether touches reach the
 * stage below.
 */
#include "Classes/widgets/Popup.h"

#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/ScrollMenu.h"
#include "Classes/widgets/Spinner.h"
#include "Classes/widgets/WidgetLoaders.h"
#include "engine/layout/Layout.h"
#include "framework/KeloUtil.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Vec2 kBelow{100, 100};

class Popups : public EngineFixture, public DialogDelegate {
protected:
    Popups() { registerWidgetLoaders(); }

    MenuItem* button(Vec2 position) {
        auto* item = create<MenuItem>();
        item->setSize({200, 200});
        item->setPosition(position);
        item->setSelector("onTap", [this](Node*) { m_heard += "tap "; });
        return item;
    }
    void onDialogClicked(Node*, int tag) override { m_heard += std::to_string(tag) + " "; }
    void onDialogClose(Node*) override { m_heard += "close "; }

    std::string m_heard;
};

TEST_F(Popups, DialogWorksOverItsBlockerAndBothGoTogether) {
    constexpr Popup kPopup{.tag = 1, .blockerTag = 2, .tint = {0, 0, 255, 255}};
    m_scene->add(button(kBelow));
    Node* view = create<Node>();
    view->setPosition({320, 480});
    m_scene->add(view);
    auto* dialog = dynamic_cast<Dialog*>(buildLayout(R"({"type": "Dialog", "children": [
        {"selector": "onClick", "tag": 7, "size": [50, 50]},
        {"selector": "onClose", "size": [50, 50], "pos": [100, 0]}]})"));
    // The popup is opened on `view` in the middle of the stage, so the dialog's buttons are at
    // (320, 480) and (420, 480).
    kPopup.open(view, dialog);
    tap({320, 480}); // no delegate yet
    dialog->setDelegate(this);
    // The blocker swallows the first tap, the second presses the button with tag 7, and the third
    // closes.
    for (Vec2 point : {kBelow, Vec2{320, 480}, Vec2{420, 480}})
        tap(point);
    EXPECT_EQ(m_heard, "7 close ");
    render();
    // The corner is far from the dialog, so its tint must come from a blocker that covers more
    // than the dialog's own area.
    EXPECT_TRUE(near(pixel(5, 5), kPopup.tint));

    // Closing searches from the scene although the popup was opened on `view`; the second call
    // finds nothing left.
    EXPECT_TRUE(kPopup.close(m_scene));
    EXPECT_FALSE(kPopup.close(m_scene));
    // A layout that cannot be read must leave no blocker behind, or the next tap would not reach
    // the button.
    EXPECT_EQ(kPopup.openDialog(view, "missing.lyti", this), nullptr);
    tap(kBelow);
    EXPECT_EQ(m_heard, "7 close tap ");
}

TEST_F(Popups, SpinnerBlocksLoopsAndShowsItsPercentage) {
    useShippedResources();
    m_scene->add(button(kBelow));
    Spinner* spinner = Spinner::showOn(m_scene, 0);
    const auto shownText = [&] {
        std::vector<Label*> labels;
        KeloUtil::findAllChildsByClass(spinner, labels, KeloUtil::kAnyDepth, false);
        std::string text;
        // Hidden labels are skipped, so the text is what a player would see.
        for (const Label* label : labels)
            text += label->isShown() ? label->text() : "";
        return text;
    };
    // The number has at most six significant digits and no trailing zeros: 12.3456789 becomes
    // 12.3457, and 100 has no decimal point.
    for (const auto& [percent, text] : {std::pair{42.5f, "42.5%"}, {100.f, "100%"}, {12.3456789f, "12.3457%"}}) {
        spinner->setPercent(percent);
        EXPECT_EQ(shownText(), text);
    }
    wait(5);
    EXPECT_FALSE(Timelines::of(spinner)->playing().empty());
    // This tap is swallowed by the spinner; only the one after `stop` is heard.
    tap(kBelow);
    spinner->stop();
    tap(kBelow);
    EXPECT_EQ(m_heard, "tap ");
}

TEST_F(Popups, ScrollMenuTakesADragOfMoreThanThirtyPointsForNoTap) {
    m_scene->add(ScrollMenu::create(button(kBelow), nullptr));
    // The limit applies to each axis by itself. A move of (30, -30) is about 42 points long and
    // still a tap, while 31 along either axis makes it a drag.
    for (const auto& [moved, heard] : {std::pair{Vec2{30, -30}, "tap "}, {Vec2{31, 0}, ""}, {Vec2{0, -31}, ""}}) {
        m_heard.clear();
        touchDown(kBelow);
        touchMove(kBelow + moved);
        touchUp(kBelow + moved);
        EXPECT_EQ(m_heard, heard);
    }
}

} // namespace
