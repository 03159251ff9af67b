/*
 * Tracks the finger that is pressing a button, with g_current naming the press in charge across
 * all owners. A touch goes through begin, move and end; move and end ignore a touch that is not
 * followed. The highlight follows the finger through hover, and end activates the item then under
 * it, not the one first pressed.
 */
#include "engine/widgets/Press.h"

#include "engine/widgets/MenuItem.h"

namespace engine {
namespace {

Press* g_current = nullptr;

} // namespace

// Leaves m_item pressed, since it may be the owner, which is itself being destroyed.
Press::~Press() {
    if (g_current == this)
        g_current = nullptr;
}

bool Press::isDrag(const Touch& touch) {
    const Vec2 way = touch.point() - touch.startPoint();
    // A way of (25, 25) is still a tap, though about 35 long, while (31, 0) is a drag.
    return std::abs(way.x) > kDragDistance || std::abs(way.y) > kDragDistance;
}

bool Press::begin(Touch& touch, MenuItem* item) {
    if (!item || isInScrollingView() || (g_current && g_current->follows(touch)))
        return false;
    if (g_current)
        g_current->cancel();
    g_current = this;
    m_touch = &touch;
    hover(item);
    return true;
}

void Press::move(const Touch& touch, MenuItem* item) {
    if (!follows(touch))
        return;
    if (isDrag(touch) && isInScrollingView())
        cancel();
    else
        hover(item);
}

void Press::end(const Touch& touch, MenuItem* item) {
    move(touch, item);
    if (!follows(touch))
        return;
    // The press is over before the selector runs, and nothing here uses it afterwards, as the
    // selector may destroy the owner.
    cancel();
    if (item)
        item->activate();
}

void Press::cancel() {
    if (g_current == this)
        g_current = nullptr;
    m_touch.reset();
    hover(nullptr);
}

bool Press::isInScrollingView() const {
    for (const Node* node = m_owner.getParent(); node; node = node->getParent())
        if (node->isScrolling())
            return true;
    return false;
}

void Press::hover(MenuItem* item) {
    if (item == m_item)
        return;
    if (m_item)
        m_item->setPressed(false);
    // The old item is replaced and its hold dropped only after setPressed(false), which still
    // needs it alive.
    m_item = item;
    m_hold = item == &m_owner ? nullptr : item;
    if (m_item)
        m_item->setPressed(true);
}

} // namespace engine
