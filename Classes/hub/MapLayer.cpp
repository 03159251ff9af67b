/*
 * Runs the hub's life cycle and the parts its topics share: buttons, status bar, spinner, dialogs
 * and message boxes. Entering the stage registers the hub with the platform managers, builds what
 * it shows and then starts the checks for waiting rewards; leaving undoes the registrations. Two
 * flags, one for being idle and one for an open panel, decide whether the buttons that lead
 * elsewhere react. Questions go out through a message box with a box number, and the answer comes
 * back to a single handler that acts on that number.
 */
#include "Classes/hub/MapLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/StatusBar.h"
#include "chat/NxChatManager.h"
#include "engine/core/UserDefaults.h"
#include "engine/scene/Application.h"
#include "framework/KeloUtil.h"
#include "platform/AdmobManager.h"
#include "platform/FBManager.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameUtils.h"
#include "platform/services/NxGameWebLog.h"

namespace {

constexpr int kDockMenuTag = 1000, kServiceMenuTag = 1001;
constexpr int kDungeonButtonTag = 1003, kZombieRoadButtonTag = 1006, kOtherAppButtonTag = 1010;
constexpr int kMenuPriority = -138;

constexpr const char* kArrowLayout = "ui/ui_tutorial_arrow.lyti";
constexpr engine::Vec2 kArrowAtCollection{165, 170}, kArrowAtFirstStage{270, 760};

/// An egg that was saved before this installation's first run may be one of other game data.
void dropOldEggOnce() {
    constexpr const char* kDroppedKey = "deleted_old_data";
    if (engine::UserDefaults::shared().getBool(kDroppedKey))
        return;
    // The flag is written after the deletion, so a run that ends in between deletes again next
    // time.
    DataManager::sharedManager()->deleteGameData();
    engine::UserDefaults::shared().setBool(kDroppedKey, true);
}

} // namespace

MapLayer::~MapLayer() {
    // A newer hub may have put itself into s_shared already, and must not be cleared by the end of
    // an older one.
    if (s_shared == this)
        s_shared = nullptr;
}

MapLayer* MapLayer::sharedLayer() {
    if (s_shared)
        return s_shared;
    // Made at most once and held by a reference that is never freed, so the pointer handed out
    // stays valid for the rest of the run. A real hub replaces it in s_shared through init(), and
    // after that hub has left, the next call returns the same bare one.
    static const auto* bare = new engine::Ref<MapLayer>(engine::make<MapLayer>());
    return s_shared = bare->get();
}

bool MapLayer::init() {
    // Set before the base class initialises, so that code called from there already finds this
    // hub.
    s_shared = this;
    return BaseLayer::init();
}

void MapLayer::bindLayout(engine::Bindings& b) {
    b.member("m_menuView", m_menuView);
    b.member("m_badgeImage", m_badgeImage);
    b.member("m_badgeLabel", m_badgeLabel);
    b.member("m_btnFacebook", m_btnFacebook);
    b.selector("onCollection", this, &MapLayer::onCollection);
    b.selector("onEquip", this, &MapLayer::onEquip);
    b.selector("onGameCenter", this, &MapLayer::onGameCenter);
    b.selector("onFacebook", this, &MapLayer::onFacebook);
    // Bound to an empty function, so a press on this button has no effect.
    b.selector("onGooglePlus", [](engine::Node*) {});
    b.selector("onAchievement", this, &MapLayer::onAchievement);
    b.selector("onDungeon", this, &MapLayer::onDungeon);
    b.selector("onZombieRoad", this, &MapLayer::onZombieRoad);
    b.selector("onOtherApp", this, &MapLayer::onOtherApp);
    b.selector("onCouponBtn", this, &MapLayer::onCouponBtn);
}

// The order carries meaning. The status bar comes before updateInviteCount, which refreshes its
// gold label, and the map before showTutorialArrow, which may place the arrow on it.
// checkCompletedAchievement comes after updateInviteCount because both write the same badge, and
// the later one stays visible.
void MapLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    SoundManager::sharedManager()->playBG(BG_NIGHT, true);
    PlayerAPIManager::sharedManager()->setDelegate(this);
    FBManager::sharedManager()->setDelegate(this);
    startObservingState();
    setTouchEnabled(true);

    m_statusBar = Utils::addStatusBar(this, true);
    if (m_statusBar)
        m_statusBar->setZOrder(kStatusBarZ);
    m_dungeons = DataManager::sharedManager()->getAvailableDungeonList();
    setUpMap();
    updateInviteCount();
    dropOldEggOnce();
    raiseButtons();
    resumeAccountLink();
    showTutorialArrow();
    checkEventRewardAvailable();
    checkCompletedAchievement();
    // With no current application the view counts as not wide.
    if (const engine::Application* app = engine::Application::current(); !app || !app->isWideView())
        AdmobManager::sharedManager()->transitionViewport(true);
}

void MapLayer::onTransitionFinished() {
    BaseLayer::onTransitionFinished();
    // Waits for the end of the transition instead of running with the other checks in
    // onEnterStage.
    giveElementalGift();
}

void MapLayer::onExitStage() {
    if (s_shared == this)
        s_shared = nullptr;
    stopObservingState();
    stopAll();
    removeAll();
    // The next screen has entered by now, and the title may have taken these over.
    if (PlayerAPIManager::sharedManager()->getDelegate() == this)
        PlayerAPIManager::sharedManager()->setDelegate(nullptr);
    if (NxGameCoupon::sharedInstance()->getHandler() == this)
        NxGameCoupon::sharedInstance()->setHandlerImpl(nullptr);
    if (FBManager::sharedManager()->getDelegate() == this)
        FBManager::sharedManager()->setDelegate(nullptr);
    BaseLayer::onExitStage();
}

void MapLayer::raiseButtons() {
    for (Node* node : std::initializer_list<Node*>{m_menuView, m_badgeImage, m_badgeLabel})
        if (node)
            node->setZOrder(kBadgeZ);
    for (const int tag :
         {kDockMenuTag, kServiceMenuTag, kDungeonButtonTag, kZombieRoadButtonTag, kOtherAppButtonTag}) {
        Node* node = nodes::find(this, tag);
        if (node)
            node->setZOrder(kButtonZ);
        // Just some of these nodes are menus. For a plain button, and for a tag that was not
        // found, the cast gives null and the priority is left alone.
        if (auto* menu = dynamic_cast<engine::Menu*>(node))
            menu->setTouchPriority(kMenuPriority);
    }
    // Compared as a std::string, since comparing the bare pointer with "ko" would compare
    // addresses.
    nodes::show(nodes::find(this, kOtherAppButtonTag), std::string(KeloUtil::getCurrentLanguageCode()) == "ko");
}

void MapLayer::enableMenus(bool enabled) {
    for (const int tag : {kDockMenuTag, kServiceMenuTag})
        if (auto* menu = nodes::find<engine::Menu>(this, tag))
            menu->setTouchEnabled(enabled);
}

// At most one arrow is shown, and the sell tutorial goes first. The arrow for a player of level 1
// is a child of the map, so that it moves along with the stage it points at.
void MapLayer::showTutorialArrow() {
    const DataManager* data = DataManager::sharedManager();
    if (data->showMonsterSellTutorial())
        add(Utils::readNodeFromLayout(kArrowLayout, kArrowAtCollection.x, kArrowAtCollection.y), kArrowZ);
    else if (data->getUserLevel() <= 1 && m_map)
        m_map->add(Utils::readNodeFromLayout(kArrowLayout, kArrowAtFirstStage.x, kArrowAtFirstStage.y), kArrowZ);
}

void MapLayer::updateInviteCount() {
    const int remaining = DataManager::sharedManager()->getNumberOfInviteRemaining();
    nodes::write(m_badgeLabel, std::to_string(remaining));
    if (remaining == 0) {
        nodes::show(m_badgeImage, false);
        nodes::show(m_badgeLabel, false);
    }
    if (m_statusBar)
        m_statusBar->updateGoldLabel();
}

void MapLayer::setStatusBarHidden(bool hidden) {
    nodes::show(m_statusBar, !hidden);
}

void MapLayer::updateStatusBar() {
    if (m_statusBar)
        m_statusBar->updateAllLables();
}

void MapLayer::showSpinner() {
    // Takes down an earlier spinner, which would otherwise stay up with nothing left to stop it.
    // This has to come before m_idle is cleared, because hideSpinner sets it to true.
    hideSpinner();
    m_spinner = Spinner::showOn(this, kSpinnerZ);
    m_idle = false;
}

void MapLayer::hideSpinner() {
    // The member is emptied before stop() runs, so a nested call would find no spinner to stop a
    // second time.
    if (const auto spinner = std::exchange(m_spinner, nullptr))
        spinner->stop();
    // Set even when no spinner was up, so every path that ends in hideSpinner leaves the hub idle.
    m_idle = true;
}

// Besides swapping the chat bar, this sets the flag that makes isFree() false, which blocks the
// collection, store and game centre buttons while a panel is up.
void MapLayer::setPanelOpen(bool open) {
    m_panelOpen = open;
    if (open)
        NxChatManager::HideChatBar();
    else
        NxChatManager::ShowChatBar();
    if (m_statusBar)
        m_statusBar->updateTimeLabelPos(!open);
    // These buttons lie beneath the panels, and would take the touches of the rows that cover them.
    if (auto* services = nodes::find<engine::Menu>(this, kServiceMenuTag))
        services->setTouchEnabled(!open);
}

void MapLayer::onCollection() {
    if (isFree())
        screens::go(screens::collectionScene);
}

void MapLayer::onEquip() {
    if (isFree())
        screens::go(screens::storeScene);
}

void MapLayer::onGameCenter() {
    if (isFree())
        PlatformHelper::sharedHelper()->showGameCenter();
}

void MapLayer::onOtherApp() {
    NxGameWebLog::sharedInstance()->log("click_other_app_button");
}

// Closes one thing per press, in this order: dungeon menu, achievements, chat, then the first
// dialog among the children. The question about leaving comes only when none of them was open.
void MapLayer::onBackBtnClicked() {
    if (closeDungeonMenu() || closeAchievements() || NxChatManager::OnBackBtn())
        return;
    for (const auto& node : children())
        if (auto* dialog = dynamic_cast<Dialog*>(node.get()))
            return dialog->close();
    ask(kExitBox, localized("msg_exit"));
}

void MapLayer::onDialogClose(Node* dialog) {
    // The blocker is a child of the hub, not of the dialog, so it has to be removed separately or
    // it would go on covering the buttons.
    if (Node* blocker = nodes::find(this, kBlockerTag))
        blocker->detach();
    dialog->detach();
    m_idle = true;
}

void MapLayer::ask(Box box, const std::string& text) {
    NxGameMsgBox::sharedInstance()->show(this, box, localized("notice"), text, localized("ok"),
                                         localized("cancel"));
}

// Passes no handler, unlike ask(), so the answer never reaches onNxGameMsgBoxResult.
void MapLayer::tell(const std::string& text) {
    NxGameMsgBox::sharedInstance()->show(nullptr, kNoticeBox, localized("notice"), text, localized("ok"));
}

// Button 0 is "ok"; any other answer changes nothing. The login is tested again for the logout
// box, because it may have ended while the question was up.
void MapLayer::onNxGameMsgBoxResult(int box, int button) {
    if (button != 0)
        return;
    if (box == kResumeEggBox)
        screens::go(screens::gameScene);
    else if (box == kExitBox)
        NxGameUtils::sharedInstance()->terminateApp();
    else if (box == kLogoutBox && FBManager::sharedManager()->isLoggedIn())
        FBManager::sharedManager()->performLogout();
}
