/*
 * Builds menus from item lists and tells a tap from a drag. `touchBegan` keeps the starting point
 * of a claimed touch, and `touchEnded` measures from it to choose between the base menu's end and
 * its cancel.
 */
#include "Classes/widgets/ScrollMenu.h"

namespace {

/// How far a finger may stray, in x and in y, and still tap.
constexpr float kTapSlack = 30;

} // namespace

ScrollMenu::ScrollMenu() {
    setTouchMode(TouchMode::Single);
    setTouchPriority(0);
}

ScrollMenu* ScrollMenu::createWithItems(engine::MenuItem* first, Items others) {
    others.insert(others.begin(), first);
    return createWithArray(others);
}

ScrollMenu* ScrollMenu::createWithArray(const Items& items) {
    auto* menu = engine::create<ScrollMenu>();
    // Stops at the first null, so a null `first` in `createWithItems` gives an empty menu.
    for (auto item = items.begin(); menu && item != items.end() && *item; ++item)
        menu->add(*item);
    return menu;
}

bool ScrollMenu::touchBegan(engine::Touch& touch) {
    const bool claimed = Menu::touchBegan(touch);
    if (claimed)
        m_touchStart = touch.point();
    return claimed;
}

void ScrollMenu::touchEnded(engine::Touch& touch) {
    const engine::Vec2 moved = touch.point() - m_touchStart;
    // Each axis is tested alone: a move of (30, 30) still taps, one of (31, 0) cancels.
    if (std::abs(moved.x) > kTapSlack || std::abs(moved.y) > kTapSlack)
        Menu::touchCancelled(touch);
    else
        Menu::touchEnded(touch);
}
