/*
 * Runs the exploration screen from entry to departure: it fills the layout, shows a pending prompt
 * or quest notice, and answers message boxes, the back key and the purchase dialog. Entering sets
 * up music, ads and the status bar, while the quest list waits for the end of the transition.
 * Changes to another screen go through leaveFor, which stops further input first. A selected
 * dungeon alters the background, the quest list and how the player may leave.
 */
#include "Classes/explore/SearchLayer.h"

#include "Classes/dungeon/DungeonPictures.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/QuestManager.h"
#include "Classes/widgets/Popup.h"
#include "Classes/widgets/StatusBar.h"
#include "chat/NxChatManager.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

using screens::Transition;

namespace {
// The dialog dims the screen itself: its blocker lies below the status bar and the quest list.
constexpr Popup kBuyPaper{.tag = 1002, .blockerTag = 2000, .z = 100, .tint = Popup::kClear};
constexpr const char* kBuyPaperDefault = "go_buy_paper";
constexpr const char* kPaperSwordId = "i2";
constexpr engine::Vec2 kArrowPlace{475, 175};
} // namespace

void SearchLayer::bindLayout(engine::Bindings& b) {
    b.member("m_bgImage", m_bgImage);
    b.member("m_searchBtn", m_searchBtn);
    b.member("m_backBtn", m_backBtn);
    b.member("m_costLabel", m_costLabel);
    b.selector("onSearch", this, &SearchLayer::onSearch);
    b.selector("onBack", this, &SearchLayer::onBack);
}

void SearchLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    setTouchEnabled(true);
    SoundManager::sharedManager()->playBG(BG_EXPLORE, true);
    AdmobManager::sharedManager()->setDelegate(this);
    AdmobManager::sharedManager()->cacheAd(kAdPlacement);

    DataManager* data = DataManager::sharedManager();
    nodes::showFile(m_bgImage, backgroundFile());
    nodes::write(m_costLabel, std::to_string(data->getStaminaForSearch()));
    engine::FrameCache::shared().loadSheet("lytResources/ui005.plist");
    m_statusBar = Utils::addStatusBar(this, true);
    if (m_statusBar)
        m_statusBar->setZOrder(kStatusBarZ);

    showPendingPrompt();
    if (data->getUserLevel() <= 1)
        add(Utils::readNodeFromLayout("ui/ui_tutorial_arrow.lyti", kArrowPlace.x, kArrowPlace.y), kArrowZ,
            kTutorialArrowTag);

    // The removal must run whatever the daily check finds, so it is not part of the condition
    // below, where || could skip it.
    const bool expired = QuestManager::sharedManager()->removeExpiredQuest();
    if (data->checkQuestDailyReset() || expired)
        NxGameMsgBox::sharedInstance()->show(nullptr, 0, localized("notice"), localized("msg_quest_reset"),
                                             localized("ok"));
}

void SearchLayer::showPendingPrompt() {
    auto& defaults = engine::UserDefaults::shared();
    // At most one prompt is shown per entry, and the review goes first; the purchase flag then
    // stays set for a later visit.
    if (defaults.getBool(kReviewDefault, false)) {
        NxGameMsgBox::sharedInstance()->show(this, kReviewBox, localized("title_go_review"),
                                             localized("msg_go_review"), localized("btn_cancel_review"),
                                             localized("btn_go_review"));
        defaults.setBool(kReviewDefault, false);
    } else if (defaults.getBool(kBuyPaperDefault, false) &&
               QuestManager::sharedManager()->getRewardableQuests().empty()) {
        // The sword may have been bought since the flag was set, and then the flag is cleared
        // without a dialog. While rewards are waiting this branch is not reached and the flag is
        // kept.
        if (!tree::containsText(DataManager::sharedManager()->getBoughtItems(), kPaperSwordId))
            kBuyPaper.openDialog(this, "ui/dialog_buy_paper_sword.lyti", this);
        defaults.setBool(kBuyPaperDefault, false);
    }
}

void SearchLayer::onTransitionFinished() {
    BaseLayer::onTransitionFinished();
    // In a dungeon neither the quest list nor the check for rewards is started.
    if (DataManager::sharedManager()->getIsdungeonSelected())
        return;
    addNewQuestList("");
    checkExistRewardableQuest();
}

void SearchLayer::onExitStage() {
    m_bgImage = nullptr;
    // The ad manager is shared and can outlive this layer, so it must not keep a pointer to it.
    AdmobManager::sharedManager()->setDelegate(nullptr);
    m_rewardQueue.clear();
    removeAll();
    BaseLayer::onExitStage();
}

void SearchLayer::onBack() {
    if (!m_acceptsInput)
        return;
    // Leaving a dungeon needs a confirmation, handled in onNxGameMsgBoxResult; otherwise the way
    // to the map is open unless a scene change is already running.
    if (DataManager::sharedManager()->getIsdungeonSelected())
        NxGameMsgBox::sharedInstance()->show(this, kLeaveDungeonBox, localized("notice"),
                                             localized("msg_dungeon_exit"), localized("ok"), localized("cancel"));
    else if (!engine::Director::shared().isChangingScene())
        leaveFor(screens::mapScene, Transition::ProgressOutIn);
}

void SearchLayer::onBackBtnClicked() {
    if (NxChatManager::OnBackBtn())
        return;
    // An open dialog takes the key before the screen does. Returning at once also ends the walk
    // over the children, which closing may alter.
    for (engine::Node* node : children())
        if (auto* dialog = dynamic_cast<Dialog*>(node))
            return dialog->close();
    onBack();
}

void SearchLayer::onNxGameMsgBoxResult(int tag, int button) {
    // Buttons are counted from 0 in the order of their labels: "ok" comes first in the dungeon
    // box, while the review box lists cancel first, so agreeing to the review is 1.
    if (tag == kBuyStaminaBox && button == 0)
        buyStamina();
    else if (tag == kLeaveDungeonBox && button == 0)
        leaveFor(screens::mapScene, Transition::ProgressOutIn);
    else if (tag == kClosedBox)
        leaveFor(screens::mapScene, Transition::CrossFade);
    else if (tag == kReviewBox && button == 1)
        PlatformHelper::sharedHelper()->openAppStoreLink(Utils::getAppID(), Utils::getUrlScheme());
}

void SearchLayer::onDialogClicked(engine::Node* dialog, int /*tag*/) {
    // Any button of this dialog leads to the store, so the tag is not looked at.
    leaveFor(screens::storeScene, Transition::CrossFade);
    onDialogClose(dialog);
}

void SearchLayer::onDialogClose(engine::Node* /*dialog*/) {
    kBuyPaper.close(this);
    enableTouch();
}

void SearchLayer::switchToGame() {
    leaveFor(screens::gameScene, Transition::SplitRows);
}

void SearchLayer::switchToDungeon() {
    leaveFor(screens::dungeonScene, Transition::CrossFade);
}

void SearchLayer::leaveFor(screens::Factory screen, Transition transition) {
    // onBack checks this flag, so a second press during the transition does nothing.
    m_acceptsInput = false;
    screens::go(screen, transition);
}

std::string SearchLayer::backgroundFile() {
    const DataManager* data = DataManager::sharedManager();
    if (data->getIsdungeonSelected())
        return dungeonPictures::background();
    // Stage 3 at night gives "lytResources/search_stage3_night_bg.png".
    return strutil::format("lytResources/search_stage%d_%s_bg.png", data->getSelectedStage(),
                           PlatformHelper::sharedHelper()->isNight() ? "night" : "daytime");
}

std::string SearchLayer::stageKey() {
    return DataManager::stageKey(DataManager::sharedManager()->getSelectedStage());
}

engine::Node* SearchLayer::addLayout(const std::string& file, engine::Vec2 place, int z) {
    engine::Node* node = Utils::readNodeFromLayout(file, place.x, place.y);
    add(node, z);
    return node;
}

void SearchLayer::removeNode(engine::Node* node) {
    if (node)
        node->detach();
}

// Takes pointers to StatusBar methods and calls them in the order given, so a caller lists just
// the updates it needs; without a status bar nothing happens.
void SearchLayer::refreshStatus(std::initializer_list<void (StatusBar::*)()> updates) {
    if (m_statusBar)
        for (auto update : updates)
            (m_statusBar.get()->*update)();
}
