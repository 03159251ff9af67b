#include "framework/KeloTableView.h"

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// A table of 200 x 100 at the origin. A cell's tag is the row that it was filled for.
class TableView : public EngineFixture, KeloTableViewDataSource, KeloTableViewDelegate {
protected:
    void show(std::vector<float> lengths, int fillOrder) {
        rows = std::move(lengths);
        table = KeloTableView::create(this, {200, 100});
        table->setVerticalFillOrder(fillOrder);
        table->setDelegate(this);
        m_scene->add(table);
    }

    unsigned numberOfCellsInTableView(KeloTableView*) override { return rows.size(); }
    Size tableCellSizeForIndex(KeloTableView*, unsigned index) override { return {rows.at(index), rows.at(index)}; }
    TableCell* tableCellAtIndex(KeloTableView* asking, unsigned index) override {
        TableCell* cell = asking->dequeueCell();
        if (cell) {
            reused.push_back(cell->tag());
        } else {
            cell = create<TableCell>();
            ++cellsMade;
        }
        cell->setTag(index);
        return cell;
    }
    void scrollViewDidScroll(KeloScrollView*) override { ++scrolls; }
    void tableCellTouched(KeloTableView*, TableCell* cell) override { note("tap", cell); }
    void tableCellHighlight(KeloTableView*, TableCell* cell) override { note("on", cell); }
    void tableCellUnhighlight(KeloTableView*, TableCell* cell) override { note("off", cell); }
    void note(const std::string& event, TableCell* cell) { events += event + std::to_string(cell->index()) + " "; }

    /// "row:tag@y" of each cell in sight.
    std::string cells() const {
        std::string text;
        for (unsigned row = 0; row <= rows.size(); ++row)
            if (const TableCell* cell = table->cellAtIndex(row))
                text += std::to_string(cell->index()) + ":" + std::to_string(cell->tag()) + "@" +
                        std::to_string(std::lround(cell->position().y)) + " ";
        return text;
    }
    std::string takeEvents() { return std::exchange(events, {}); }

    Ref<KeloTableView> table;
    std::vector<float> rows;
    std::vector<int> reused;
    int cellsMade = 0, scrolls = 0;
    std::string events;
};

} // namespace

TEST_F(TableView, PlacesRowsOfDifferentSizesInEitherOrder) {
    show({50, 30, 20}, KeloTableView::kBottomUp);
    EXPECT_EQ(cells(), "0:0@0 1:1@50 2:2@80 ");
    tap({10, 50}); // the border belongs to the row that the search tries first
    EXPECT_EQ(takeEvents(), "on1 off1 tap1 ");
    table->setVerticalFillOrder(KeloTableView::kTopDown);
    EXPECT_EQ(cells(), "0:0@50 1:1@20 2:2@0 ");
    EXPECT_EQ(cellsMade, 3);
}

TEST_F(TableView, ThousandsOfRowsHoldOnlyTheCellsInSight) {
    show(std::vector(5000, 30.f), KeloTableView::kTopDown);
    const float top = table->minContainerOffset().y;
    reused.clear();
    table->setContentOffset({0, top + 65});
    EXPECT_EQ(cells(), "2:2@149910 3:3@149880 4:4@149850 5:5@149820 ");
    table->setContentOffset({0, top + 5});
    EXPECT_EQ(reused, (std::vector{0, 1, 5, 4}));

    for (float y = top; y < 0; y += 777) {
        table->setContentOffset({0, y});
        ASSERT_LE(table->getContainer()->children().size(), 5u);
    }
    EXPECT_LE(cellsMade, 5);
    table->reloadData();
    EXPECT_EQ(table->getContentOffset().y, top);
    EXPECT_EQ(cells(), "0:0@149970 1:1@149940 2:2@149910 3:3@149880 ");
}

TEST_F(TableView, OnlyAPressThatStaysPutIsATap) {
    show(std::vector(10, 50.f), KeloTableView::kTopDown);
    touchDown({10, 80});
    touchMove({10, 60});
    touchDown({10, 20}, 1); // refused, since the drag has begun
    touchUp({10, 60});
    touchUp({10, 20}, 1);
    EXPECT_EQ(takeEvents(), "on0 off0 ");

    touchDown({10, 20});
    touchDown({90, 80}, 1);
    touchUp({10, 20});
    touchUp({90, 80}, 1);
    EXPECT_EQ(takeEvents(), "on1 off1 ");

    touchDown({190, 20});
    touchUp({250, 20});
    EXPECT_EQ(takeEvents(), "on1 ");

    touchDown({10, 20});
    table->reloadData(); // the cell may come back as another row
    touchUp({10, 20});
    EXPECT_EQ(takeEvents(), "on1 off1 ");

    touchDown({10, 20});
    table->setVisible(false);
    touchUp({10, 20});
    table->setVisible(true);
    tap({10, 80});
    EXPECT_EQ(takeEvents(), "on1 off1 on0 off0 tap0 ");
}

TEST_F(TableView, TheSpaceUnderAShortListIsNoRow) {
    show({30, 30}, KeloTableView::kBottomUp);
    for (const auto& [order, lowest] :
         {std::pair{KeloTableView::kBottomUp, "on0 off0 tap0 "}, {KeloTableView::kTopDown, "on1 off1 tap1 "}}) {
        table->setVerticalFillOrder(order);
        tap({10, 35});
        EXPECT_EQ(takeEvents(), "");
        tap({10, 45});
        EXPECT_EQ(takeEvents(), lowest);
    }
}

TEST_F(TableView, SwallowsItsTouchesAheadOfButtonsWhateverItsPriority) {
    show({50, 50}, KeloTableView::kTopDown);
    table->setTouchPriority(-138);
    struct Counter : Layer {
        bool touchBegan(Touch&) override { return ++touches < 0; }
        int touches = 0;
    };
    auto* counter = create<Counter>();
    counter->setTouchMode(Layer::TouchMode::Single);
    counter->setTouchEnabled(true);
    m_scene->add(counter);
    for (const auto& [priority, touches] : {std::pair{-128, 0}, {-130, 1}}) {
        counter->setTouchPriority(priority);
        tap({10, 20});
        EXPECT_EQ(counter->touches, touches);
    }
}

TEST_F(TableView, InsertingAndRemovingShiftTheCellsInSight) {
    show({20, 20, 20}, KeloTableView::kBottomUp);
    rows.push_back(20);
    table->insertCellAtIndex(1);
    EXPECT_EQ(cells(), "0:0@0 1:1@20 2:1@40 3:2@60 ");
    EXPECT_EQ(table->getContentSize().height, 80);
    rows.pop_back();
    table->removeCellAtIndex(0);
    EXPECT_EQ(cells(), "0:1@0 1:1@20 2:2@40 ");
    table->updateCellAtIndex(0);
    for (const unsigned invalid : {3u, TableCell::kNoIndex}) {
        table->insertCellAtIndex(invalid);
        table->updateCellAtIndex(invalid);
        table->removeCellAtIndex(invalid);
    }
    EXPECT_EQ(cells(), "0:0@0 1:1@20 2:2@40 ");
    EXPECT_EQ(table->getContainer()->children().size(), 3u);
}

TEST_F(TableView, AnEmptyTableIsSilentAndSurvivesRowsThatItWasNotToldOf) {
    show({}, KeloTableView::kTopDown);
    tap({10, 20});
    EXPECT_EQ(table->getContentSize(), Size{});
    EXPECT_EQ(scrolls + cellsMade, 0);
    EXPECT_EQ(events, "");

    rows.assign(1000, 60);
    tap({10, 20});
    table->reloadData();
    EXPECT_EQ(cells(), "0:0@59940 1:1@59880 ");
}

TEST_F(TableView, AHorizontalTableScrollsARowIntoViewByTheShortestWay) {
    show(std::vector(10, 80.f), KeloTableView::kBottomUp);
    table->setDirection(KeloScrollView::kHorizontal);
    table->reloadData();
    for (const auto& [row, x] : {std::pair{1, 0}, {5, -280}, {4, -280}, {2, -160}, {10, -160}}) {
        table->scrollToIndex(row);
        EXPECT_EQ(table->getContentOffset().x, x);
    }
    EXPECT_EQ(table->cellAtIndex(3)->position(), (Vec2{240, 0}));
}
