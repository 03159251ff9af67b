/*
 * Runs the achievements panel of the hub: it lists the achievements, pays out rewards and keeps
 * the badge that counts those still waiting. Opening takes a sorted list of ids and builds a table
 * that has the hub itself as source and delegate. A tap on a row pays its reward and remembers its
 * id, which the answer to a wall post later uses for the share reward. Closing starts at the
 * panel, whose delegate call then removes it and frees the hub's buttons.
 */
#include "Classes/hub/MapLayer.h"

#include "Classes/hub/AchievementListCell.h"
#include "Classes/hub/TableRows.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/Popup.h"
#include "chat/NxChatManager.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameWebLog.h"

namespace {

// The panel dims the screen itself: its blocker lies below the hub's buttons.
constexpr Popup kPanel{.tag = 1011, .blockerTag = 1002, .tint = Popup::kClear};
constexpr TableRows kAchievementRows{"ui/ui_achievement_list.lyti", {578, 107}, 992};
constexpr int kTableTag = 991;
constexpr engine::Size kAchievementTableSize{578, 480};
constexpr engine::Vec2 kAchievementTablePosition{31, 138};
constexpr const char* kShareStone = "i2001";

} // namespace

void MapLayer::onAchievement() {
    // A second panel would carry the same tag as the first, and lookups by that tag could not tell
    // them apart.
    if (m_panelOpen)
        return;
    auto* panel = engine::readLayoutAs<AchievementList>("ui/ui_achievement.lyti");
    if (!panel)
        return;
    // Filled before the table is created, because reloadData asks for the count and the ids. A
    // payout does not sort it again, so the rows keep their places under the player's finger.
    m_achievements = DataManager::sharedManager()->getSortedAchievementList();
    panel->setDelegate(this);
    kPanel.open(this, panel);

    // Loaded before reloadData creates the rows, so that its frames are in the cache by then.
    engine::FrameCache::shared().loadSheet("lytResources/ui002.plist");
    KeloTableView* table = KeloTableView::create(this, kAchievementTableSize);
    table->setDelegate(this);
    table->setPosition(kAchievementTablePosition);
    table->setDirection(KeloScrollView::kVertical);
    table->setVerticalFillOrder(KeloTableView::kTopDown);
    panel->add(table, 0, kTableTag);
    table->reloadData();

    NxChatManager::HideChatDialog();
    setPanelOpen(true);
}

bool MapLayer::closeAchievements() {
    auto* panel = nodes::find<AchievementList>(this, kPanel.tag);
    if (panel)
        panel->close();
    // Says whether a panel was found. After close() the pointer is only tested for null and never
    // followed, as closing takes the panel off the hub.
    return panel;
}

void MapLayer::onAchievementListClose() {
    kPanel.close(this);
    // Brings back the chat bar and the touches of the service menu, both switched off while the
    // panel was up.
    setPanelOpen(false);
}

engine::Size MapLayer::cellSizeForTable(KeloTableView*) {
    return kAchievementRows.size;
}

unsigned MapLayer::numberOfCellsInTableView(KeloTableView*) {
    return static_cast<unsigned>(m_achievements.size());
}

engine::TableCell* MapLayer::tableCellAtIndex(KeloTableView* table, unsigned index) {
    engine::TableCell* cell = kAchievementRows.cellFor(table);
    if (auto* row = kAchievementRows.in<AchievementListCell>(cell))
        row->reload(m_achievements[index]);
    return cell;
}

void MapLayer::tableCellTouched(KeloTableView*, engine::TableCell* cell) {
    auto* row = kAchievementRows.in<AchievementListCell>(cell);
    // A cell without a row, or a row with nothing to collect, ignores the tap, so a reward already
    // taken is not paid again.
    if (!row || !row->canReceiveReward())
        return;
    // Noted before the payout, and kept after it for the log and for
    // showAchievementShareRewardAlert. Each further payout overwrites it, so a share counts for
    // the latest one.
    m_lastRewardedAchievement = row->getAchievementId();
    row->gainReward();
    updateStatusBar();
    // The payout changes three displays: the status bar, the points in the panel and the badge on
    // the hub.
    if (auto* panel = nodes::find<AchievementList>(this, kPanel.tag))
        panel->updatePoint();
    checkCompletedAchievement();
    NxGameWebLog::sharedInstance()->log("achievement_complete", "achievement_id", m_lastRewardedAchievement);
}

// Sets the badge in both directions: with 0 waiting the image and label disappear, and from 1 on
// they come back.
void MapLayer::checkCompletedAchievement() {
    const int waiting = DataManager::sharedManager()->getRewardableAchievementCount();
    nodes::show(m_badgeImage, waiting > 0);
    nodes::show(m_badgeLabel, waiting > 0);
    nodes::write(m_badgeLabel, std::to_string(waiting));
}

void MapLayer::fbPostWallCompleted(bool ok) {
    // A post that failed or was given up earns nothing and is not logged.
    if (!ok)
        return;
    NxGameWebLog::sharedInstance()->log("share_facebook_achievement", "achievement_id", m_lastRewardedAchievement);
    showAchievementShareRewardAlert();
}

void MapLayer::showAchievementShareRewardAlert() {
    tell(localized("msg_reward_elemental_share"));
    DataManager* data = DataManager::sharedManager();
    // The share is marked and the one stone added before the single save, so the stored record
    // holds both.
    data->receivedAchievementShareReward(m_lastRewardedAchievement);
    data->gainInventoryItem(kShareStone, 1);
    data->saveUserData(true);
}
