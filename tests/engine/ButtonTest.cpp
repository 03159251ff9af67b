/*
 * Drives buttons with simulated fingers and checks which selectors ran. Each button made by
 * addButton appends its name to m_fired, and drag plays one touch along a path, then returns and
 * empties that string. The EitherWay tests run twice, with the buttons in a Menu and in a plain
 * node, because both must behave alike.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ToggleItem.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A 100 x 100 button at kSpot covers 150 to 250 on both axes, so kElsewhere lies well outside it.
constexpr Vec2 kSpot{200, 200}, kElsewhere{500, 800};

// Clips its children like a scroll view, and scrolls whenever a test says so.
struct View : Node {
    bool scrolling = false;
    bool isScrolling() const override { return scrolling; }
    bool hasClippingArea() const override { return true; }
};

class Buttons : public EngineFixture {
protected:
    template <class T = Button>
    T* addButton(Node* parent, const std::string& name, Vec2 position = kSpot) {
        T* button = create<T>();
        button->setSize({100, 100});
        button->setPosition(position);
        button->setSelector(name, [this, name](Node*) { m_fired += name; });
        parent->add(button);
        return button;
    }

    template <class T>
    T* addNode() {
        T* node = create<T>();
        m_scene->add(node);
        return node;
    }

    std::string drag(const std::vector<Vec2>& way) {
        touchDown(way.front());
        for (size_t i = 1; i < way.size(); ++i)
            touchMove(way[i]);
        touchUp(way.back());
        // Emptying the record lets each drag report only what it fired itself.
        return std::exchange(m_fired, {});
    }

    std::string m_fired;
};

/// Whether the buttons stand in a menu.
class EitherWay : public Buttons, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        m_view->setSize({640, 960});
        m_parent = GetParam() ? create<Menu>() : create<Node>();
        m_view->add(m_parent);
    }

    View* m_view = addNode<View>();
    Node* m_parent = nullptr;
};
INSTANTIATE_TEST_SUITE_P(Buttons, EitherWay, testing::Bool());

TEST_P(EitherWay, TopmostFiresWhenTheFingerLiftsOnIt) {
    addButton(m_parent, "under");
    Button* button = addButton(m_parent, "a");
    EXPECT_EQ(drag({kSpot}), "a");
    EXPECT_EQ(drag({kSpot, kElsewhere}), "");
    // Sliding off only suspends the press, and coming back restores it. A touch that began
    // elsewhere, as in the next check, never belongs to the button.
    EXPECT_EQ(drag({kSpot, kElsewhere, kSpot}), "a");
    EXPECT_EQ(drag({kElsewhere, kSpot}), "");
    EXPECT_FALSE(button->isPressed());
    // A disabled button lets the touch through to the one below.
    button->setEnabled(false);
    EXPECT_EQ(drag({kSpot}), "under");
}

TEST_P(EitherWay, IsDeafWhileHiddenClippedOrScrolled) {
    addButton(m_parent, "a");
    m_view->setVisible(false);
    EXPECT_EQ(drag({kSpot}), "");
    m_view->setVisible(true);

    // The view now ends at x = 190, inside the button. The part at 200 is cut off and deaf, while
    // 180 still works.
    m_view->setSize({190, 960});
    EXPECT_EQ(drag({kSpot}), "");
    EXPECT_EQ(drag({{180, 200}}), "a");

    touchDown({180, 180});
    // The view scrolls only during the move. The finger lifts on the button with scrolling over,
    // so the press must have been dropped for good.
    m_view->scrolling = true;
    touchMove({180, 220});
    m_view->scrolling = false;
    touchUp({180, 220});
    EXPECT_EQ(m_fired, "");
}

TEST_P(EitherWay, MayBeRemovedWhilePressedOrFromItsOwnSelector) {
    Button* button = addButton(m_parent, "a");
    touchDown(kSpot);
    // The button goes while a finger holds it, and the step lets it be freed. The lift must not
    // reach it any more.
    button->detach();
    step();
    touchUp(kSpot);
    EXPECT_EQ(m_fired, "");

    // The selector replaces itself and empties the scene, then still uses its capture, so the
    // running callback has to outlive both. The second tap finds no button.
    addButton(m_parent, "b")->setSelector("b", [this](Node* sender) {
        static_cast<Button*>(sender)->setSelector({}, {});
        m_scene->removeAll();
        m_fired += "b";
    });
    tap(kSpot);
    tap(kSpot);
    EXPECT_EQ(m_fired, "b");
}

TEST_P(EitherWay, PriorityAndCancellingReachIt) {
    addButton(m_parent, "popup");
    addButton(m_scene, "later");
    // "later" was added last and would win by drawing order; the lower priority number puts
    // "popup" ahead of it.
    setButtonPriority(*m_view, -1000);
    EXPECT_EQ(drag({kSpot}), "popup");
    touchDown(kSpot);
    cancelButtonTouches(*m_view);
    touchUp(kSpot);
    EXPECT_EQ(m_fired, "");
}

TEST_F(Buttons, TwoFingersFireOneButton) {
    addButton(m_scene, "a");
    addButton(m_scene, "b", kElsewhere);
    touchDown(kSpot, 0);
    touchDown(kElsewhere, 1);
    // The second press took over, so lifting the first finger fires nothing.
    touchUp(kSpot, 0);
    touchUp(kElsewhere, 1);
    EXPECT_EQ(m_fired, "b");
}

TEST_F(Buttons, ControlButtonSharesItsTouchWithTheViewButNotWithOtherButtons) {
    struct Beneath : Layer {
        int touches = 0;
        // The count is never zero here, so the layer claims every touch it gets.
        bool touchBegan(Touch&) override { return ++touches; }
    };
    auto* beneath = addNode<Beneath>();
    beneath->setTouchMode(Layer::TouchMode::Single);
    beneath->setTouchEnabled(true);
    addButton<ControlButton>(m_scene, "under");
    addButton<ControlButton>(m_scene, "a");
    // A drag of 30 still fires and one of 31 does not, although 231 is inside the button. Unlike a
    // plain button, this one stays cancelled when the finger returns. Both touches also reach the
    // layer, but never "under".
    EXPECT_EQ(drag({kSpot, kSpot + Vec2{30, 0}}), "a");
    EXPECT_EQ(drag({kSpot, kSpot + Vec2{31, 0}, kSpot}), "");
    EXPECT_EQ(beneath->touches, 2);
}

TEST_F(Buttons, DipsWhilePressedAndGreysWhileDisabled) {
    writePicture("red.png", 4, 4, kRed);
    Button* button = addButton(m_scene, "a");
    button->setFace(Sprite::fromFile("red.png"));
    const auto drawnAt = [this](float x) { return render(), pixel(x, 200); };

    touchDown(kSpot);
    step();
    // The picture shrinks, so a point just inside the left edge at 150 turns black. The bounds
    // stay as they were, which keeps the touch area steady.
    EXPECT_TRUE(near(drawnAt(151), {0, 0, 0}));
    EXPECT_EQ(button->bounds(), (Rect{150, 150, 100, 100}));
    touchUp(kSpot);
    wait(0.2f);
    EXPECT_TRUE(near(drawnAt(151), kRed));

    button->setEnabled(false);
    // Red weighs 0.299 in luma, and 0.299 x 255 is about 76.
    EXPECT_TRUE(near(drawnAt(200), {76, 76, 76}));
    button->setEnabled(true);
    EXPECT_TRUE(near(drawnAt(200), kRed));
}

TEST_F(Buttons, ToggleShowsItsNextFace) {
    const std::vector<Node*> faces{create<ColorLayer>(Color{}, Size{50, 50}),
                                   create<ColorLayer>(Color{}, Size{50, 50})};
    auto* toggle = create<ToggleItem>(faces);
    toggle->setPosition(kSpot);
    m_scene->add(toggle);
    tap(kSpot);
    EXPECT_TRUE(faces[1]->isOnStage() && !faces[0]->isOnStage());
    tap(kSpot);
    // The second tap wraps round from the last face to the first.
    EXPECT_EQ(toggle->chosen(), 0u);
}

TEST_F(Buttons, AreFoundBySelectorTopmostFirst) {
    Button *top = addButton(m_scene, "a"), *low = addButton(m_scene, "a");
    // Without the z-order, the button added later would come first. Disabled and hidden ones are
    // left out.
    top->setZOrder(1);
    addButton(m_scene, "a")->setEnabled(false);
    addButton(m_scene, "a")->setVisible(false);
    addButton(m_scene, "b");
    EXPECT_EQ(findButtons(*m_scene, "a"), (std::vector<MenuItem*>{top, low}));
}

} // namespace
