#pragma once

#include "Classes/widgets/Popup.h"
#include "engine/layout/Bindings.h"
#include "framework/KeloTableViewDelegate.h"

/// The panel that lists the dungeons which may be entered. The hub and the collection both show it.
class DungeonMenu : public engine::Node,
                    public engine::LayoutBindable,
                    public KeloTableViewDataSource,
                    public KeloTableViewDelegate {
public:
    struct Listener {
        /// A row was tapped; it receives the dungeon's number.
        std::function<void(int)> onPick;
        /// The close button was tapped. The menu never removes itself.
        std::function<void()> onClose;
    };

    /// Opens it over `screen` with these dungeon keys, the last on top. A player whose level is too low for any
    /// dungeon is told so instead; the answer is then false.
    static bool open(engine::Node* screen, const Popup& popup, std::vector<std::string> dungeons,
                     Listener listener);
    /// Selects the dungeon of that number and goes to its preparation.
    static void enter(int dungeon);

    engine::Size cellSizeForTable(KeloTableView* table) override;
    engine::TableCell* tableCellAtIndex(KeloTableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(KeloTableView* table) override;
    void tableCellTouched(KeloTableView* table, engine::TableCell* cell) override;
    void tableCellHighlight(KeloTableView* table, engine::TableCell* cell) override;
    void tableCellUnhighlight(KeloTableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(KeloScrollView*) override {}

    void bindLayout(engine::Bindings& b) override { b.selector("onClose", this, &DungeonMenu::onClose); }

private:
    void addTable();
    void onClose() { m_listener.onClose(); }

    std::vector<std::string> m_dungeons;
    Listener m_listener;
};
