#pragma once

#include "engine/widgets/TableCell.h"
#include "framework/KeloScrollView.h"
#include "framework/KeloTableViewDelegate.h"

#include <map>
#include <optional>

/// A scroll view of rows from a data source. Only the rows in sight have cells; the others wait for reuse.
class KeloTableView : public KeloScrollView, public KeloScrollViewDelegate {
public:
    enum FillOrder : int { kTopDown = 0, kBottomUp = 1 };

    /// In a game the table takes its touches at this priority, whatever it is told, and swallows them.
    static constexpr int kWidgetTouchPriority = -129;

    /// A vertical, bottom-up table that already shows its first cells.
    static KeloTableView* create(KeloTableViewDataSource* dataSource, engine::Size viewSize,
                                 engine::Node* container = nullptr);
    bool initWithViewSize(engine::Size viewSize, engine::Node* container);

    void setDelegate(KeloTableViewDelegate* delegate) { m_tableDelegate = delegate; }
    void setDataSource(KeloTableViewDataSource* dataSource) { m_dataSource = dataSource; }
    int getVerticalFillOrder() const { return m_fillOrder; }
    void setVerticalFillOrder(int order);

    /// Lays out and fills all rows anew, and returns to the top (or the left end).
    void reloadData();
    /// Null for a row that is out of sight.
    engine::TableCell* cellAtIndex(unsigned index) const;
    /// The cell that was recycled longest ago, pooled; null when there is none.
    engine::TableCell* dequeueCell();
    void updateCellAtIndex(unsigned index);
    /// The data source must already count the new row. The cells keep the old rows' places until `reloadData`.
    void insertCellAtIndex(unsigned index);
    /// Only a row in sight can be removed.
    void removeCellAtIndex(unsigned index);
    /// Brings a row of a horizontal table into view by the shortest way.
    void scrollToIndex(unsigned index);

    void scrollViewDidScroll(KeloScrollView* view) override;
    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

protected:
    void registerTouch() override;
    void forgetTouches() override;

private:
    static constexpr int kNoDirection = -1;

    unsigned rowCount();
    void _updateCellPositions();
    void _updateContentSize();
    // The two with a double underscore count from row 0's end of the content, whatever the fill order.
    engine::Vec2 __offsetFromIndex(unsigned index) const;
    engine::Vec2 _offsetFromIndex(unsigned index);
    std::optional<unsigned> __indexFromOffset(engine::Vec2 offset);
    std::optional<unsigned> _indexFromOffset(engine::Vec2 offset);
    void _setIndexForCell(unsigned index, engine::TableCell* cell);
    void _addCellIfNecessary(engine::TableCell* cell);
    void _moveCellOutOfSight(unsigned index);
    void showRow(unsigned index);
    void shiftCells(unsigned first, int by);
    engine::TableCell* cellUnder(const engine::Touch& touch);
    void unhighlightTouchedCell();

    KeloTableViewDataSource* m_dataSource = nullptr;
    KeloTableViewDelegate* m_tableDelegate = nullptr;
    int m_fillOrder = kBottomUp;
    /// The direction for which the starting offset was last set.
    int m_oldDirection = kNoDirection;
    /// Where each row starts, and last their total length.
    std::vector<float> m_cellPositions{0};
    /// The cells in sight, by row.
    std::map<unsigned, engine::Ref<engine::TableCell>> m_usedCells;
    std::deque<engine::Ref<engine::TableCell>> m_freeCells;
    engine::Ref<engine::TableCell> m_touchedCell;
};
