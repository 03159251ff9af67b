/*
 * Routes a menu's touches to the items among its direct children, and walks node trees to reach
 * buttons wherever they sit. As a touch begins, moves and ends, the menu looks up the item under
 * the finger and hands it to its Press, which claims, highlights or activates. The free functions
 * rest on two recursive walks, one over whatever takes touches and one over shown buttons.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls `visit` with each menu, and each item outside a menu, below `root`.
template <class Visit>
void forEachTouchTaker(Node& root, const Visit& visit) {
    for (Node* child : root.children()) {
        if (auto* menu = dynamic_cast<Menu*>(child))
            visit(*menu);
        else if (auto* item = dynamic_cast<MenuItem*>(child); item && !dynamic_cast<Menu*>(&root))
            visit(*item);
        // The walk goes on below menus and items too, but `root` itself is not passed to `visit`.
        forEachTouchTaker(*child, visit);
    }
}

void collectButtons(Node& node, const std::string& selector, std::vector<MenuItem*>& found) {
    // A hidden node rules out its whole subtree; ancestors of the starting node are not checked.
    if (!node.isVisible())
        return;
    if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->isEnabled() && item->selectorName() == selector)
        found.push_back(item);
    for (Node* child : node.childrenInZOrder())
        collectButtons(*child, selector, found);
}

} // namespace

Menu::Menu() {
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(MenuItem::kDefaultPriority);
    Layer::setTouchEnabled(true);
}

MenuItem* Menu::itemAt(Vec2 point) {
    // The backward search below finds the topmost item only if the children are in drawing order.
    sortChildren();
    for (auto child = children().rbegin(); child != children().rend(); ++child)
        if (auto* item = dynamic_cast<MenuItem*>(child->get()); item && item->isHit(point))
            return item;
    return nullptr;
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled)
        m_press.cancel();
    Layer::setTouchEnabled(enabled);
}

bool Menu::touchBegan(Touch& touch) {
    return m_press.begin(touch, itemAt(touch.point()));
}

void Menu::touchMoved(Touch& touch) {
    m_press.move(touch, itemAt(touch.point()));
}

void Menu::touchEnded(Touch& touch) {
    m_press.end(touch, itemAt(touch.point()));
}

void Menu::touchCancelled(Touch& touch) {
    // The end of some other finger must not cut off the press being followed.
    if (m_press.follows(touch))
        m_press.cancel();
}

void Menu::onExitStage() {
    m_press.cancel();
    Layer::onExitStage();
}

void setButtonPriority(Node& root, int priority) {
    forEachTouchTaker(root, [priority](auto& taker) {
        taker.cancelTouch();
        taker.setTouchPriority(priority);
    });
}

void cancelButtonTouches(Node& root) {
    forEachTouchTaker(root, [](auto& taker) { taker.cancelTouch(); });
}

std::vector<MenuItem*> findButtons(Node& root, const std::string& selector) {
    std::vector<MenuItem*> found;
    collectButtons(root, selector, found);
    // Siblings are collected from the lowest up: A under B gives {A, B}, which becomes {B, A}.
    std::ranges::reverse(found);
    return found;
}

} // namespace engine
