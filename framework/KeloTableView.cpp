/*
 * Shows the rows of a data source in a scroll view, with cells only for those in sight. The table
 * is its own scroll delegate: a change of offset ends in scrollViewDidScroll, which works out the
 * first and last visible row, recycles cells outside them and asks the data source for the missing
 * ones. Row starts are kept as running sums, from which come the content size, the cell positions
 * and the search for a row by offset. The sums must be rebuilt before the content size, which
 * reads the total from them.
 */
#include "framework/KeloTableView.h"

#include <algorithm>

using engine::Size;
using engine::TableCell;
using engine::Vec2;

KeloTableView* KeloTableView::create(KeloTableViewDataSource* dataSource, Size viewSize, engine::Node* container) {
    const auto table = engine::make<KeloTableView>();
    table->initWithViewSize(viewSize, container);
    table->setDataSource(dataSource);
    table->_updateCellPositions();
    table->_updateContentSize();
    return engine::pooled(table);
}

bool KeloTableView::initWithViewSize(Size viewSize, engine::Node* container) {
    KeloScrollView::setDelegate(this);
    return KeloScrollView::initWithViewSize(viewSize, container);
}

void KeloTableView::setVerticalFillOrder(int order) {
    if (std::exchange(m_fillOrder, order) != order && !m_usedCells.empty())
        reloadData();
}

unsigned KeloTableView::rowCount() {
    return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
}

void KeloTableView::_updateCellPositions() {
    // Holds one entry more than there are rows: heights of 40 and 60 give 0, 40, 100. The last
    // entry is the total, and the leading 0 lets back() work with no rows.
    m_cellPositions.assign(1, 0);
    for (unsigned row = 0, count = rowCount(); row < count; ++row) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, row);
        m_cellPositions.push_back(m_cellPositions.back() +
                                  (getDirection() == kHorizontal ? size.width : size.height));
    }
}

void KeloTableView::_updateContentSize() {
    const bool horizontal = getDirection() == kHorizontal;
    const float total = m_cellPositions.back();
    setContentSize(rowCount() == 0 ? Size{}
                   : horizontal    ? Size{total, getViewSize().height}
                                   : Size{getViewSize().width, total});
    // Only a change of direction sends the view back to its start, so that an inserted row does
    // not lose the player's place. A vertical table starts at the lowest offset, where the top of
    // the content shows.
    if (std::exchange(m_oldDirection, getDirection()) != getDirection())
        setContentOffset({0, horizontal ? 0 : minContainerOffset().y});
}

Vec2 KeloTableView::__offsetFromIndex(unsigned index) const {
    // The data source may have grown since the positions were worked out.
    const float start = m_cellPositions[std::min<size_t>(index, m_cellPositions.size() - 1)];
    return getDirection() == kHorizontal ? Vec2{start, 0} : Vec2{0, start};
}

Vec2 KeloTableView::_offsetFromIndex(unsigned index) {
    Vec2 offset = __offsetFromIndex(index);
    // Positions count from the bottom, so a top-down table is mirrored. With content 100 high and
    // rows of 40 and 60, row 0 lies at 100 - 0 - 40 = 60 and row 1 at 100 - 40 - 60 = 0.
    if (m_fillOrder == kTopDown && index < rowCount())
        offset.y = getContentSize().height - offset.y - m_dataSource->tableCellSizeForIndex(this, index).height;
    return offset;
}

std::optional<unsigned> KeloTableView::_indexFromOffset(Vec2 offset) {
    if (m_fillOrder == kTopDown)
        offset.y = getContentSize().height - offset.y;
    return __indexFromOffset(offset);
}

std::optional<unsigned> KeloTableView::__indexFromOffset(Vec2 offset) {
    const float value = getDirection() == kHorizontal ? offset.x : offset.y;
    // The data source and the positions may disagree on the number of rows; the smaller keeps the
    // search inside the array.
    const auto count = static_cast<long>(std::min<size_t>(rowCount(), m_cellPositions.size() - 1));
    long low = 0, high = count - 1;
    while (low <= high) {
        // With starts 0, 40, 100 and a value of 50, row 0 is tried first and ends at 40, so low
        // moves to 1, whose span of 40 to 100 fits.
        const long middle = low + (high - low) / 2;
        if (value < m_cellPositions[middle])
            high = middle - 1;
        else if (value > m_cellPositions[middle + 1])
            low = middle + 1;
        else
            return middle;
    }
    // A value before the first row leaves low at 0 and gives row 0. One past the end gives
    // nothing, which the caller takes as the last row.
    return low == 0 && count > 0 ? std::optional(0u) : std::nullopt;
}

TableCell* KeloTableView::cellAtIndex(unsigned index) const {
    const auto used = m_usedCells.find(index);
    return used == m_usedCells.end() ? nullptr : used->second.get();
}

TableCell* KeloTableView::dequeueCell() {
    if (m_freeCells.empty())
        return nullptr;
    TableCell* cell = engine::pooled(m_freeCells.front());
    m_freeCells.pop_front();
    return cell;
}

void KeloTableView::_setIndexForCell(unsigned index, TableCell* cell) {
    cell->setAnchor({0, 0});
    cell->setPosition(_offsetFromIndex(index));
    cell->setIndex(index);
}

void KeloTableView::_addCellIfNecessary(TableCell* cell) {
    if (cell->getParent() != getContainer())
        getContainer()->add(cell);
    // Filed under the cell's own index, so _setIndexForCell has to run first.
    m_usedCells[cell->index()] = cell;
}

void KeloTableView::showRow(unsigned index) {
    // A null cell leaves the row empty, and it is asked for again at the next scroll.
    if (TableCell* cell = m_dataSource->tableCellAtIndex(this, index)) {
        _setIndexForCell(index, cell);
        _addCellIfNecessary(cell);
    }
}

void KeloTableView::_moveCellOutOfSight(unsigned index) {
    // Holds the cell through the erase and the detach below. A plain pointer could be left
    // dangling if the containers gave up the last reference.
    const engine::Ref<TableCell> cell = cellAtIndex(index);
    if (!cell)
        return;
    if (cell == m_touchedCell)
        unhighlightTouchedCell(); // it is about to stand for another row
    // Told before the reset and the detach, while the cell still stands for its row.
    if (m_tableDelegate)
        m_tableDelegate->tableCellWillRecycle(this, cell);
    m_freeCells.push_back(cell);
    m_usedCells.erase(index);
    cell->reset();
    if (cell->getParent() == getContainer())
        cell->detach();
}

void KeloTableView::shiftCells(unsigned first, int by) {
    // The map is emptied first, so that a moved cell cannot overwrite a neighbour that has yet to
    // move. With first 3 and by +1, rows 3 and 4 become 4 and 5, while row 2 stays.
    for (const auto& [row, cell] : std::exchange(m_usedCells, {})) {
        const unsigned index = row < first ? row : row + by;
        if (index != row)
            _setIndexForCell(index, cell);
        m_usedCells[index] = cell;
    }
}

void KeloTableView::updateCellAtIndex(unsigned index) {
    if (index >= rowCount())
        return;
    // The old cell goes into the queue before the data source is asked, so it can be handed out
    // again for the same row.
    _moveCellOutOfSight(index);
    showRow(index);
}

void KeloTableView::insertCellAtIndex(unsigned index) {
    // The data source must already count the new row, or one added at the end is refused.
    if (index >= rowCount())
        return;
    if (cellAtIndex(index))
        shiftCells(index, +1);
    showRow(index);
    _updateCellPositions();
    _updateContentSize();
}

void KeloTableView::removeCellAtIndex(unsigned index) {
    if (index >= rowCount() || !cellAtIndex(index))
        return;
    _moveCellOutOfSight(index);
    // Rebuilt before the shift, because the cells that move up are placed from these positions.
    _updateCellPositions();
    shiftCells(index + 1, -1);
}

void KeloTableView::reloadData() {
    // Counts as a change of direction in _updateContentSize, so a reload also returns to the
    // start.
    m_oldDirection = kNoDirection;
    while (!m_usedCells.empty())
        _moveCellOutOfSight(m_usedCells.begin()->first);
    _updateCellPositions();
    _updateContentSize();
    scrollViewDidScroll(this);
}

void KeloTableView::scrollToIndex(unsigned index) {
    if (index >= rowCount())
        return;
    // Works along x only, and moves no further than needed. In a view 200 wide at offset 0, a cell
    // from 180 to 260 gives an offset of 200 - 260 = -60; one already in full sight moves nothing.
    const float left = _offsetFromIndex(index).x;
    const float right = left + m_dataSource->tableCellSizeForIndex(this, index).width;
    const Vec2 offset = getContentOffset();
    if (left < -offset.x)
        setContentOffset({-left, offset.y});
    else if (right > getViewSize().width - offset.x)
        setContentOffset({getViewSize().width - right, offset.y});
}

void KeloTableView::scrollViewDidScroll(KeloScrollView*) {
    if (m_tableDelegate && rowCount() > 0)
        m_tableDelegate->scrollViewDidScroll(this);
    const unsigned count = rowCount();
    if (count == 0)
        return;

    const Vec2 extent{getViewSize().width / getContainer()->scaleX(),
                      getViewSize().height / getContainer()->scaleY()};
    Vec2 start = -getContentOffset(), end = start + extent;
    // In a top-down table row 0 has the highest y, so the upper edge of the window belongs to the
    // first visible row.
    if (m_fillOrder == kTopDown)
        std::swap(start.y, end.y);
    // An edge beyond the last row finds nothing and is taken as the last row, so a table pulled
    // past its end still has a valid range.
    const unsigned first = _indexFromOffset(start).value_or(count - 1);
    const unsigned last = _indexFromOffset(end).value_or(count - 1);

    // Cells are recycled before any is asked for, so that the data source finds them in the queue.
    while (!m_usedCells.empty() && m_usedCells.begin()->first < first)
        _moveCellOutOfSight(m_usedCells.begin()->first);
    while (!m_usedCells.empty() && m_usedCells.rbegin()->first > last && m_usedCells.rbegin()->first < count)
        _moveCellOutOfSight(m_usedCells.rbegin()->first);
    for (unsigned row = first; row <= last; ++row)
        if (!cellAtIndex(row))
            updateCellAtIndex(row);
}
