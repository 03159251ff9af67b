/*
 * Runs the album screen and the detail view that takes its place. `m_detailView` decides what
 * input does: while it is set, the album is hidden, the card, shop and dungeon buttons do nothing,
 * and touches become swipes or pokes on the view. Changes to a monster or the leader come in
 * through the public methods, which bring the cards, the leader's frame or the status bar in line
 * with the record. The back key tries the dialogs and the dungeon menu first, then the detail
 * view, and only then leaves the screen.
 */
#include "Classes/collection/CollectionLayer.h"

#include "Classes/collection/CollectionGrid.h"
#include "Classes/collection/EvolutionView.h"
#include "Classes/collection/MonsterDetailView.h"
#include "Classes/hub/DungeonMenu.h"
#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "Classes/widgets/StatusBar.h"
#include "framework/KeloScrollView.h"
#include "platform/AdmobManager.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

namespace {

constexpr Popup kDungeonMenu{.tag = 3010, .blockerTag = 3009};
constexpr engine::Rect kGridWindow{0, 130, 640, 660};
constexpr int kDetailViewZ = 2;
/// A finger that travels further sideways swipes; any other taps.
constexpr float kSwipeDistance = 75;

} // namespace

CollectionLayer::CollectionLayer() = default;
CollectionLayer::~CollectionLayer() = default;

void CollectionLayer::bindLayout(engine::Bindings& b) {
    b.member("m_album", m_album);
    b.selector("onBack", this, &CollectionLayer::onBack);
    b.selector("onShop", this, &CollectionLayer::onShop);
    b.selector("onDungeon", this, &CollectionLayer::onDungeon);
}

void CollectionLayer::onEnterStage() {
    CashLayer::onEnterStage();
    SoundManager::sharedManager()->playBG(BG_NIGHT, true);
    setTouchEnabled(true);
    // Done before the album is built, so that the cards start out with the raised levels.
    catchUpOnFeedings();
    m_statusBar = Utils::addStatusBar(this, false);
    addAlbum();
    addSellArrow();

    DataManager* data = DataManager::sharedManager();
    if (data->showDetailOnEnter && !data->detailMonsterId.empty()) {
        showDetailView(data->detailMonsterId);
        // The request is used up here, so a later entry opens on the album unless it is made
        // again.
        data->showDetailOnEnter = false;
    }
    if (AdmobManager* ads = AdmobManager::sharedManager(); ads->availableAd("banner"))
        ads->showAd("banner");
}

void CollectionLayer::onExitStage() {
    stopAll();
    removeAll();
    CashLayer::onExitStage();
}

/// A record may hold five feedings without the level that they earn.
void CollectionLayer::catchUpOnFeedings() {
    DataManager* data = DataManager::sharedManager();
    for (const Monster* monster : CollectionGrid::allMonsters()) {
        const std::string uid = monster->getUid();
        // A monster at its highest level is left alone, however many feedings it has. Each listed
        // monster is raised at most once in a pass, and every raise is saved at once, not after
        // the loop.
        if (data->getFeedCount(uid) >= DataManager::kFeedingsPerLevel &&
            data->getMonsterLevel(uid) < monster->getMaxLevel()) {
            data->monsterLevelup(uid);
            data->saveUserData(true);
        }
    }
}

void CollectionLayer::addAlbum() {
    m_grid = engine::create<CollectionGrid>([this](Node* item) { onMonsterBtn(item); });
    KeloScrollView* view = KeloScrollView::create(kGridWindow.size(), m_grid);
    view->setDirection(KeloScrollView::kVertical);
    view->setPosition(kGridWindow.origin());
    view->setContentOffset(view->minContainerOffset());
    m_album->add(view);
}

void CollectionLayer::onMonsterBtn(Node* item) {
    if (m_detailView)
        return;
    const std::string& uid = item->getTagStrs().front();
    showDetailView(uid);
    pointAtSellButton(uid);
}

void CollectionLayer::showDetailView(const std::string& uid) {
    if (!DataManager::sharedManager()->getMonsterInfo(uid))
        return;
    // The uid has been checked by now, so an unknown monster leaves an open view alone. From here
    // on the old view is gone: if the new layout fails to load, the album is what remains visible.
    removeDetailView();
    m_detailView =
        dynamic_cast<MonsterDetailView*>(Utils::readNodeFromLayout("ui/ui_monster_detail.lyti", 320, 480));
    if (!m_detailView)
        return;
    // Set before the view is added, so that it knows its monster when it joins the layer.
    m_detailView->setMonsterID(uid);
    add(m_detailView, kDetailViewZ);
    m_album->setVisible(false);
}

void CollectionLayer::removeDetailView() {
    if (!m_detailView)
        return;
    // The back key can cut a level-up short before it has shown on the card and in the status bar.
    updateCountLabel(m_detailView->getMonsterID());
    m_detailView->detach();
    m_detailView = nullptr;
    m_album->setVisible(true);
}

void CollectionLayer::onDetailViewClose() {
    removeDetailView();
    // A touch that began over the closed view must not end as a swipe on the next one.
    m_touchStart.reset();
    returnSellArrow();
}

void CollectionLayer::touchesBegan(const engine::Touches& touches) {
    if (m_detailView)
        m_touchStart = touches.front()->point();
}

void CollectionLayer::touchesEnded(const engine::Touches& touches) {
    // The start is missing when the touch began before the view opened, so the end of such a touch
    // does nothing.
    if (!m_detailView || !m_touchStart)
        return;
    // Positive when the finger went left: from x = 400 to 300 gives 100, more than 75, and calls
    // `swipeRight`; the way back gives -100 and calls `swipeLeft`. Exactly 75 either way still
    // pokes.
    const float leftward = m_touchStart->x - touches.front()->point().x;
    if (leftward > kSwipeDistance)
        m_detailView->swipeRight();
    else if (leftward < -kSwipeDistance)
        m_detailView->swipeLeft();
    else
        m_detailView->poke();
}

void CollectionLayer::leaderChanged(const std::string& uid) {
    // The record changes first, because `updateLeader` below is not told the uid.
    DataManager::sharedManager()->setLeader(uid);
    DataManager::sharedManager()->saveUserData(false);
    if (m_statusBar)
        m_statusBar->updateLeader();
    m_grid->moveLeaderFrame(uid);
}

// Refreshes the card and the stage's count behind the view, but leaves the status bar as it is,
// unlike `updateCountLabel`.
void CollectionLayer::monsterLevelup() {
    if (m_detailView)
        m_grid->refresh(m_detailView->getMonsterID());
}

void CollectionLayer::updateCountLabel(const std::string& uid) {
    updateStatusBar();
    m_grid->refresh(uid);
}

void CollectionLayer::updateStatusBar() {
    if (m_statusBar)
        m_statusBar->updateAllLables();
}

void CollectionLayer::hideStatusBar() {
    nodes::show(m_statusBar, false);
}

/// A card shows whatever the record holds, so a first copy needs nothing of its own.
void CollectionLayer::onEvolutionComplete(const std::string& uid, bool /*firstCopy*/) {
    SoundManager::sharedManager()->resumeBG();
    // Two cards may need a refresh: removing the view updates the card of the monster it showed,
    // and the next call the card of `uid`. A new view then opens on `uid`.
    removeDetailView();
    updateCountLabel(uid);
    showDetailView(uid);
    // Takes back `hideStatusBar`.
    nodes::show(m_statusBar, true);
}

void CollectionLayer::onBackBtnClicked() {
    // The chain stops at the first that reports a close, so one press closes one of them and goes
    // no further.
    if (closePurchaseDialog(kGoldDialog) || kDungeonMenu.close(this) || closePurchaseDialog(kElementalDialog))
        return;
    // An open view gets the press first; only when `backBtnClicked` returns false is the view
    // itself closed.
    if (!m_detailView)
        onBack();
    else if (!m_detailView->backBtnClicked())
        onDetailViewClose();
}

void CollectionLayer::onShop() {
    if (!m_detailView)
        showElementalPurchaseDialog();
}

void CollectionLayer::purchaseGoldPack(int buttonTag) {
    // Any other tag is ignored.
    if (buttonTag == kSmallGoldTag || buttonTag == kLargeGoldTag)
        purchaseCashItem(buttonTag == kSmallGoldTag ? cashItems::kSmallGold : cashItems::kLargeGold);
}

/// Gold counts toward an evolution as well as stones do.
void CollectionLayer::deliver(const std::string& key) {
    // The base class does its part first, so an open evolution view is updated after the delivery
    // and not before it.
    CashLayer::deliver(key);
    if (auto* evolution = dynamic_cast<EvolutionView*>(MonsterDetailView::kEvolution.find(this)))
        evolution->updateLabelsAndState();
}

void CollectionLayer::onDungeon() {
    if (!m_detailView)
        DungeonMenu::open(
            this, kDungeonMenu, DataManager::sharedManager()->getAvailableDungeonList(),
            {.onPick = [this](int index) { switchToDungeon(index); }, .onClose = [this] { closeDungeonList(); }});
}

void CollectionLayer::switchToDungeon(int index) {
    // A pick is ignored while a purchase is under way, since `deliver` belongs to this layer and
    // entering a dungeon would leave it.
    if (!isPurchasing())
        DungeonMenu::enter(index);
}

void CollectionLayer::closeDungeonList() {
    kDungeonMenu.close(this);
}
