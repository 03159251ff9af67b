/*
 * Answers the detail view's buttons and the boxes, dialogs and board page behind them. Selling
 * takes two steps: onSell only asks, and the sale itself waits for button 0 of the box tagged
 * kSellBox in onNxGameMsgBoxResult. Sell, leader and back do nothing while m_buttonsEnabled is
 * false.
 */
#include "Classes/collection/MonsterDetailView.h"

#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/EvolutionView.h"
#include "Classes/state/DataManager.h"
#include "engine/core/Log.h"
#include "platform/Config.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"
#include "platform/services/NxGameIServiceAPI.h"

namespace {

constexpr int kGoldDialogTag = 1000;

/// Empty for no monster.
std::string pictureUrl(const std::string& uid) {
    return uid.empty() ? ""
                       : Utils::stringFormat("%s/appdata/revadevirivir/res/%s.png", config::kContentServer, uid);
}

} // namespace

void MonsterDetailView::onSell() {
    if (m_buttonsEnabled)
        NxGameMsgBox::sharedInstance()->show(
            this, kSellBox, localized("notice"),
            localized("monster_sell_msg", monster().getName(), monster().getSellprice()), localized("ok"),
            localized("cancel"));
}

void MonsterDetailView::onNxGameMsgBoxResult(int tag, int button) {
    if (button == 0 && tag == kSellBox)
        sellCopy();
    else if (button == 0 && tag == kBuyFoodBox)
        buyFood();
}

void MonsterDetailView::sellCopy() {
    DataManager* data = DataManager::sharedManager();
    // With two copies, the first ok leaves 1 and the second stops here.
    if (data->getCollectedCount(m_monsterId) < 2)
        return; // two quick taps can open two boxes
    data->sellMonster(m_monsterId);
    data->saveUserData(true);
    SoundManager::sharedManager()->playFX(FX_COIN);
    collection().updateCountLabel(m_monsterId);
    // Any sale ends the tutorial, whichever monster the arrow marked; without an arrow the call
    // does nothing.
    collection().finishSellTutorial();
    offer(*m_sellBtn, data->getCollectedCount(m_monsterId) > 1);
    add(Utils::readNodeFromLayout("effect/effect_monster_sold.lyti"));
}

void MonsterDetailView::onLeader() {
    if (!m_buttonsEnabled)
        return;
    engine::log::debug("collection", "leader : %s", m_monsterId.c_str());
    collection().leaderChanged(m_monsterId);
    m_crown->setVisible(true);
    playTimeline("crowned");
}

void MonsterDetailView::onBack() {
    if (m_buttonsEnabled)
        collection().onDetailViewClose();
}

void MonsterDetailView::onEvolution() {
    collection().setSellArrowVisible(false);
    // The box gets no handler, because its one button needs no answer.
    if (!isAtMaxLevel())
        return NxGameMsgBox::sharedInstance()->show(nullptr, 0, localized("notice"),
                                                    localized("msg_evolution_not_enough_level"), localized("ok"));

    // Children are placed from this view's position, which is taken back here: for a view at (20,
    // 30) the dialog is read in at (-20, -30) and so starts at the layer's origin.
    const engine::Vec2 screenOrigin = -position();
    if (auto* view = dynamic_cast<EvolutionView*>(
            Utils::readNodeFromLayout("ui/ui_evolution.lyti", screenOrigin.x, screenOrigin.y))) {
        // Goes before open, since the view looks its monster up on entering the stage.
        view->setMonsterID(m_monsterId);
        kEvolution.open(this, view);
    }
}

void MonsterDetailView::onBoard() {
    const DataManager* data = DataManager::sharedManager();
    NxGameBoard* board = NxGameBoard::sharedInstance();
    // Being the handler brings the call to onBoardViewClose, which shows the banner hidden below
    // again.
    board->setHandlerImpl(this);
    board->showBoardPage("quimbo3_monster", m_monsterId, monster().getName(), pictureUrl(m_monsterId), false,
                         NxGameIServiceAPI::getPlayerName(), strutil::format("Lv.%d", data->getUserLevel()),
                         pictureUrl(data->getLeaderID()));
    PlatformHelper::sharedHelper()->setADBannerVisible(false);
}

void MonsterDetailView::onBoardViewClose() {
    PlatformHelper::sharedHelper()->setADBannerVisible(true);
}

void MonsterDetailView::onDialogClicked(engine::Node* dialog, int tag) {
    // Two tags meet here: the dialog's own tells which dialog it is, the argument is handed on as
    // the gold pack.
    if (dialog->tag() == kGoldDialogTag)
        collection().purchaseGoldPack(tag);
}

void MonsterDetailView::onDialogClose(engine::Node* dialog) {
    dialog->detach();
    Utils::removeAllChildWithTag(kEvolution.blockerTag, this);
}
