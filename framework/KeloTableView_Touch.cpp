/*
 * Turns the touches of a scroll view into highlights and taps on rows. A first touch remembers and
 * highlights the cell beneath it; scrolling, another touch or a cancel takes the highlight back,
 * and an end inside the table reports the tap. These steps share `m_touchedCell`, which is emptied
 * before the delegate hears of its end.
 */
#include "framework/KeloTableView.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Application.h"

using engine::Touch;

void KeloTableView::registerTouch() {
    KeloScrollView::registerTouch();
    const engine::Application* app = engine::Application::current();
    // With no current application the table registers as it would in a game.
    if (!app || app->isGameWidgetMode())
        engine::TouchDispatcher::shared().add(this, kWidgetTouchPriority, true);
}

void KeloTableView::forgetTouches() {
    KeloScrollView::forgetTouches();
    // The delegate is not told: this also runs while its screen is being taken down.
    m_touchedCell.reset();
}

void KeloTableView::unhighlightTouchedCell() {
    if (const auto cell = std::exchange(m_touchedCell, nullptr); cell && m_tableDelegate)
        m_tableDelegate->tableCellUnhighlight(this, cell);
}

engine::TableCell* KeloTableView::cellUnder(const Touch& touch) {
    const engine::Vec2 point = getContainer()->toLocal(touch.point());
    // The search takes the empty space before the first row for that row, which suits filling but not a tap.
    const float along = getDirection() == kHorizontal ? point.x : point.y;
    // With rows from 0 to 50 and 50 to 100, the last position is 100, so a point at 120 hits no
    // row.
    const auto row = along >= 0 && along <= m_cellPositions.back() ? _indexFromOffset(point) : std::nullopt;
    return row ? cellAtIndex(*row) : nullptr;
}

bool KeloTableView::touchBegan(Touch& touch) {
    if (!KeloScrollView::touchBegan(touch))
        return false;
    // A second finger spoils a pending tap: the cell is dropped here, and with two touches down no
    // new one is picked.
    unhighlightTouchedCell();
    if (touchCount() == 1) {
        m_touchedCell = cellUnder(touch);
        if (m_touchedCell && m_tableDelegate)
            m_tableDelegate->tableCellHighlight(this, m_touchedCell);
    }
    return true;
}

void KeloTableView::touchMoved(Touch& touch) {
    KeloScrollView::touchMoved(touch);
    if (isScrolling())
        unhighlightTouchedCell();
}

void KeloTableView::touchEnded(Touch& touch) {
    // An end on a table that is not shown counts as a cancel, so no tap is reported.
    if (!isShown()) {
        touchCancelled(touch);
        return;
    }
    const auto cell = std::exchange(m_touchedCell, nullptr);
    if (cell && m_tableDelegate && localBounds().contains(toLocal(touch.point()))) {
        m_tableDelegate->tableCellUnhighlight(this, cell);
        m_tableDelegate->tableCellTouched(this, cell);
    }
    KeloScrollView::touchEnded(touch);
}

void KeloTableView::touchCancelled(Touch& touch) {
    KeloScrollView::touchCancelled(touch);
    unhighlightTouchedCell();
}
