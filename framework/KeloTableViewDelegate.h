#pragma once

#include "engine/core/Geometry.h"
#include "framework/KeloScrollViewDelegate.h"

class KeloTableView;

namespace engine {
class TableCell;
}

/// Hears of a table's scrolling and of touches on its rows. A cell's index is its row.
class KeloTableViewDelegate : public KeloScrollViewDelegate {
public:
    /// A tap: a single touch that began on the cell, did not drag, and ended inside the table.
    virtual void tableCellTouched(KeloTableView* table, engine::TableCell* cell) = 0;
    virtual void tableCellHighlight(KeloTableView* /*table*/, engine::TableCell* /*cell*/) {}
    virtual void tableCellUnhighlight(KeloTableView* /*table*/, engine::TableCell* /*cell*/) {}
    virtual void tableCellWillRecycle(KeloTableView* /*table*/, engine::TableCell* /*cell*/) {}
};

/// Supplies a table's rows.
class KeloTableViewDataSource {
public:
    virtual ~KeloTableViewDataSource() = default;
    virtual engine::Size tableCellSizeForIndex(KeloTableView* table, unsigned /*index*/) {
        return cellSizeForTable(table);
    }
    virtual engine::Size cellSizeForTable(KeloTableView* /*table*/) { return {}; }
    /// A filled cell: one from `dequeueCell`, or a new one when that has none.
    virtual engine::TableCell* tableCellAtIndex(KeloTableView* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(KeloTableView* table) = 0;
};
