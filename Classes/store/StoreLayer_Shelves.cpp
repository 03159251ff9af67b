/*
 * Lays the items out as a strip of pages, four columns by three rows each, and moves through it.
 * cellCorner is the one source of positions: building, the selection frame and the hit test all
 * use it, so a change to the grid reaches all of them. A swipe or arrow goes through turnPage,
 * which slides the whole container and reports to scrollEnded; a tap becomes an item index for
 * updateItemInfo.
 */
#include "Classes/state/DataManager.h"
#include "Classes/store/StoreLayer.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/strutil.h"
#include "platform/Nodes.h"

#include <cmath>

using engine::Sprite;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr int kColumns = 4, kRows = 3, kCellsPerPage = kColumns * kRows;
// The pitch exceeds the side by 6, which is the gap between neighbouring cells.
constexpr float kCellSide = 150, kCellPitch = 156, kLeftMargin = 11, kDropBelowStatusBar = 360;
/// From a cell's top left corner.
constexpr Vec2 kLevelOffset{0, -122}, kLockOffset{92, -52}, kBadgeOffset{kCellSide, 0};
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};
constexpr engine::Color kBlack{0, 0, 0, 255}, kCover{0, 0, 0, 127};
constexpr int kSelectionTag = 999, kSelectionZ = 2, kArrowZ = 5;
constexpr float kSwipeDistance = 75, kPageSeconds = 0.25f, kBlinkFadeSeconds = 0.5f;

engine::Size windowSize() {
    return engine::Director::shared().designSize();
}

/// False for null.
bool hang(engine::Node* parent, engine::Node* node, Vec2 corner, Vec2 anchor = kTopLeft) {
    if (!node)
        return false;
    node->setPlacedByCorner(false);
    node->setAnchor(anchor);
    node->setPosition(corner);
    parent->add(node);
    return true;
}

void blink(Sprite* arrow, bool visible) {
    if (!arrow)
        return;
    // This runs again after each page turn; without the stop, another endless blink would be
    // started on top of the one still running.
    arrow->stopActions();
    arrow->setVisible(visible);
    arrow->setZOrder(kArrowZ);
    if (visible)
        arrow->run(act::forever(act::sequence({act::fadeOut(kBlinkFadeSeconds), act::fadeIn(kBlinkFadeSeconds)})));
}

} // namespace

Vec2 StoreLayer::cellCorner(int index) const {
    // Falls back to the window's height when there is no status bar.
    const float top =
        std::trunc((m_statusBar ? m_statusBar->position().y : windowSize().height) - kDropBelowStatusBar);
    // Index 17 is on page 1, column 17 % 4 = 1, row 17 / 4 % 3 = 1: one window width plus 11 + 156
    // across, and 156 below the top row.
    const int page = index / kCellsPerPage, column = index % kColumns, row = index / kColumns % kRows;
    return {windowSize().width * page + kLeftMargin + kCellPitch * column, top - kCellPitch * row};
}

void StoreLayer::buildShelves() {
    m_pages = engine::create<engine::Node>();
    add(m_pages);
    engine::FrameCache::shared().loadSheet("lytResources/ui001.plist");
    engine::FrameCache::shared().loadSheet("lytResources/item001.plist");

    const DataManager* data = DataManager::sharedManager();
    for (int i = 0; i < tree::count(data->getItemOrder()); ++i) {
        // Each entry gets its box, even when its item is unknown, so later items keep the slot
        // that the hit test computes for them.
        hang(m_pages, Sprite::fromFrame("equip_itembox.png"), cellCorner(i));
        if (const Item* item = data->getItemInfo(tree::textAt(data->getItemOrder(), i)))
            addCell(i, *item);
    }
    Sprite* selection = Sprite::fromFrame("collection_itembox_select.png");
    if (hang(m_pages, selection, cellCorner(0)))
        selection->setTag(kSelectionTag);
}

void StoreLayer::addCell(int index, const Item& item) {
    const Vec2 corner = cellCorner(index);
    // An item whose picture cannot be hung gets no level, cover or badge either; only its box
    // stays.
    if (!hang(m_pages, Sprite::fromFrame(item.getImagePath()), corner))
        return;
    auto* level = engine::create<engine::Label>(strutil::format("Lv.%d", item.getRequiredLevel()), "Arial-BoldMT",
                                                20.f, engine::Size{kCellSide, 25});
    level->setColor(kBlack);
    hang(m_pages, level, corner + kLevelOffset);

    const DataManager* data = DataManager::sharedManager();
    const bool locked = data->getUserLevel() < item.getRequiredLevel();
    // An item not yet owned is dimmed when level or gold falls short. With level 3 against a
    // required 5 it also gets the lock; with the level met but too little gold it gets the cover
    // alone.
    if (!isBought(item.getUid()) && (locked || data->getUserGold() < item.getCost())) {
        hang(m_pages, engine::create<engine::ColorLayer>(kCover, engine::Size{kCellSide, kCellSide}), corner);
        if (locked)
            hang(m_pages, Sprite::fromFrame("equip_icon_lock.png"), corner + kLockOffset);
    }
    if (item.isEventItem())
        hang(m_pages, Sprite::fromFrame("equip_event.png"), corner + kBadgeOffset, kTopRight);
}

void StoreLayer::moveSelectionFrame(int index) {
    if (engine::Node* selection = m_pages->child(kSelectionTag)) {
        selection->setPosition(cellCorner(index));
        selection->setZOrder(kSelectionZ);
    }
}

// Twelve items give 11 / 12 = 0, a single page; the thirteenth gives 12 / 12 = 1 and opens a
// second.
int StoreLayer::lastPage() {
    return (tree::count(DataManager::sharedManager()->getItemOrder()) - 1) / kCellsPerPage;
}

void StoreLayer::turnPage(int step) {
    // Refusing a turn during the slide keeps the container's offset in step with m_page.
    if (m_pageMoving || m_page + step < 0 || m_page + step > lastPage())
        return;
    m_pageMoving = true;
    m_page += step;
    // The strip moves against the step: going one page on shifts it one window width to the left.
    m_pages->run(act::sequence(
        {act::moveBy(kPageSeconds, {-step * windowSize().width, 0}), act::call([this] { scrollEnded(); })}));
}

void StoreLayer::scrollEnded() {
    m_pageMoving = false;
    blinkArrows();
}

void StoreLayer::blinkArrows() {
    // The first page points onward even in a store of one page; its right arrow then leads nowhere.
    const bool first = m_page == 0, last = !first && m_page == lastPage();
    blink(m_leftArrow, !first);
    blink(m_rightArrow, !last);
    nodes::write(m_pageLabel, strutil::format("%d / %d", m_page + 1, lastPage() + 1));
}

void StoreLayer::touchesBegan(const engine::Touches& touches) {
    m_touchStart = touches.front()->point();
}

void StoreLayer::touchesEnded(const engine::Touches& touches) {
    const Vec2 end = touches.front()->point();
    const float leftward = m_touchStart.x - end.x;
    // Exactly 75 still counts as a tap; only a longer sideways move turns the page, and it never
    // selects an item.
    if (std::abs(leftward) > kSwipeDistance) {
        turnPage(leftward > 0 ? 1 : -1);
        return;
    }
    for (int slot = 0; slot < kCellsPerPage; ++slot) {
        // cellCorner gives the top left, while the rectangle starts at the bottom, hence the shift
        // down by one side. Slots are tested as on page 0, because the strip has moved the current
        // page there. On page 1, slot 5 then means item 12 + 5 = 17.
        if (engine::Rect::of(cellCorner(slot) - Vec2{0, kCellSide}, {kCellSide, kCellSide}).contains(end)) {
            updateItemInfo(m_page * kCellsPerPage + slot);
            return;
        }
    }
}
