/*
 * Shows a scrolling list of dungeons in a panel and reports the tapped one to its listener. The
 * panel is opened through a static function that checks the player's level, loads the layout,
 * hands over the keys and the listener, and builds the table last, because the table asks this
 * same object for its rows. Each row is filled from the dungeon key at its cell's index. Going to
 * the chosen dungeon is a separate static step, which leaves the choice in DataManager for the
 * next screen.
 */
#include "Classes/hub/DungeonMenu.h"

#include "Classes/app/Screens.h"
#include "Classes/hub/TableRows.h"
#include "Classes/state/DataManager.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using DungeonMenuLayoutLoader = engine::LayoutLoader<DungeonMenu>;

namespace {

constexpr TableRows kRows{"ui/ui_dungeon_menu.lyti", {564, 151}, 996};
constexpr engine::Size kTableSize{580, 560};
constexpr engine::Vec2 kTablePosition{38, 206};
constexpr int kTablePriority = -138;
constexpr float kPressedScale = 0.97f;

// The five stars take the tags 20002 to 20006, and the picture has the very next one. A sixth star
// would collide with it.
constexpr int kNewMarkTag = 20000, kNameTag = 20001, kFirstStarTag = 20002, kPictureTag = 20007;
constexpr int kStars = 5;

// Each part is set whatever its state, shown as well as hidden, so the result does not depend on
// what the row displayed before.
void fillRow(engine::Node* row, const std::string& key) {
    const DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* dungeon = data->getDungeonData(key);
    nodes::show(nodes::find(row, kNewMarkTag), !data->didCleareDungeon(key));
    nodes::write(row, kNameTag, tree::getLocalized(dungeon, "name"));

    const std::string picture = strutil::format("dungeon_row_%02d.png", tree::getInt(dungeon, "background_index"));
    nodes::showFrame(nodes::find(row, kPictureTag),
                     engine::FrameCache::shared().contains(picture) ? picture : "dungeon_row_01.png");

    const int difficulty = tree::getInt(dungeon, "difficulty");
    // Hides the stars with the lowest tags. Difficulty 2 gives 5 - 2 = 3 hidden, which leaves tags
    // 20005 and 20006 visible. A difficulty of 5, and also one outside the range such as 0, hides
    // none.
    const int hidden = difficulty >= 1 && difficulty < kStars ? kStars - difficulty : 0;
    for (int i = 0; i < kStars; ++i)
        nodes::show(nodes::find(row, kFirstStarTag + i), i >= hidden);
}

} // namespace

bool DungeonMenu::open(engine::Node* screen, const Popup& popup, std::vector<std::string> dungeons,
                       Listener listener) {
    const DataManager* data = DataManager::sharedManager();
    if (const int minLevel = data->getMinLvForDungeon(); data->getUserLevel() < minLevel) {
        PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"),
                                                       localized("not_enough_lv_for_dungeon", minLevel));
        return false;
    }

    DungeonMenuLayoutLoader::registerAs("DungeonMenu");
    auto* menu = engine::readLayoutAs<DungeonMenu>("ui/ui_dungeon_panel.lyti");
    if (!menu)
        return false;
    menu->m_dungeons = std::move(dungeons);
    menu->m_listener = std::move(listener);
    popup.open(screen, menu);
    // Comes after the keys are stored, since reloadData in there asks for the number of rows.
    menu->addTable();
    return true;
}

void DungeonMenu::enter(int dungeon) {
    DataManager::sharedManager()->setSelectedDungeon(dungeon);
    // Starts the dungeon from phase 0, whatever phase an earlier one had reached.
    DataManager::sharedManager()->setDungeonPhase(0);
    screens::go(screens::dungeonPrepareScene, screens::Transition::ProgressInOut);
}

void DungeonMenu::addTable() {
    KeloTableView* table = KeloTableView::create(this, kTableSize);
    table->setTouchPriority(kTablePriority);
    table->setDelegate(this);
    table->setPosition(kTablePosition);
    table->setDirection(KeloScrollView::kVertical);
    table->setVerticalFillOrder(KeloTableView::kBottomUp);
    add(table);
    table->reloadData();
}

engine::Size DungeonMenu::cellSizeForTable(KeloTableView*) {
    return kRows.size;
}

unsigned DungeonMenu::numberOfCellsInTableView(KeloTableView*) {
    return static_cast<unsigned>(m_dungeons.size());
}

engine::TableCell* DungeonMenu::tableCellAtIndex(KeloTableView* table, unsigned index) {
    engine::TableCell* cell = kRows.cellFor(table);
    if (engine::Node* row = kRows.in(cell))
        fillRow(row, m_dungeons[index]);
    return cell;
}

void DungeonMenu::tableCellTouched(KeloTableView*, engine::TableCell* cell) {
    // The listener gets the number DataManager gives the key, not the row's position, so the list
    // may hold any selection of dungeons in any order.
    if (cell->index() < m_dungeons.size())
        m_listener.onPick(DataManager::sharedManager()->getDungeonIndex(m_dungeons[cell->index()]));
}

void DungeonMenu::tableCellHighlight(KeloTableView*, engine::TableCell* cell) {
    // Scales the row inside the cell, not the cell itself. The unhighlight call sets it back to 1.
    if (engine::Node* row = kRows.in(cell))
        row->setScale(kPressedScale);
}

void DungeonMenu::tableCellUnhighlight(KeloTableView*, engine::TableCell* cell) {
    if (engine::Node* row = kRows.in(cell))
        row->setScale(1);
}
