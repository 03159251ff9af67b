/*
 * Runs the store screen's life: it binds the layout, builds the shelves on entry, selects the
 * equipped item and credits bought gold. Purchases themselves run in CashLayer, which calls back
 * through deliver. The shelves and the panel share m_page, m_buttonState and m_pages, which are
 * set up here before either is used.
 */
#include "Classes/store/StoreLayer.h"

#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "Classes/widgets/StatusBar.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"

namespace {
// Handed to CashLayer in place of its default gold dialog, so the base class opens, matches and
// closes the dialog under these tags.
constexpr Popup kGoldPacks{.tag = 1000, .blockerTag = 1001};
constexpr float kGoldLabelDelay = 0.1f;
} // namespace

StoreLayer::StoreLayer() : CashLayer(kGoldPacks) {}

void StoreLayer::bindLayout(engine::Bindings& b) {
    b.member("m_nameLabel", m_nameLabel);
    b.member("m_costLabel", m_costLabel);
    b.member("m_dmgLabel", m_dmgLabel);
    b.member("m_critChanceLabel", m_critChanceLabel);
    b.member("m_critDmgLabel", m_critDmgLabel);
    b.member("m_pageLabel", m_pageLabel);
    b.member("m_buyEquipBtn", m_buyEquipBtn);
    b.member("m_leftArrow", m_leftArrow);
    b.member("m_rightArrow", m_rightArrow);
    b.member("m_itemImage", m_itemImage);
    b.selector("onBuyEquip", this, &StoreLayer::onBuyEquip);
    b.selector("onBack", this, &StoreLayer::onBack);
    b.selector("onRight", this, &StoreLayer::onRight);
    b.selector("onLeft", this, &StoreLayer::onLeft);
    b.selector("onGold", this, &StoreLayer::onGold);
}

void StoreLayer::onEnterStage() {
    CashLayer::onEnterStage();
    SoundManager::sharedManager()->playBG(BG_NIGHT, true);
    setTouchEnabled(true);
    m_statusBar = Utils::addStatusBar(this, false);
    m_page = 0;
    m_pageMoving = false;
    m_buttonState = ButtonState::Equipped;
    // Needs the status bar, from which cellCorner measures, and must precede updateItemInfo, which
    // moves the selection frame inside m_pages.
    buildShelves();

    const DataManager* data = DataManager::sharedManager();
    // Falls back to the first item when nothing in the order matches the equipped id.
    int equipped = 0;
    for (int i = 0; i < tree::count(data->getItemOrder()); ++i)
        if (tree::textAt(data->getItemOrder(), i) == data->getCurrentEquippedItemID())
            equipped = i;
    updateItemInfo(equipped);
    updateBtnImage();
    blinkArrows();
}

void StoreLayer::onExitStage() {
    removeAll();
    stopAll();
    CashLayer::onExitStage();
}

// With a dialog open, the back key closes that and stays in the store.
void StoreLayer::onBackBtnClicked() {
    if (!closePurchaseDialog())
        onBack();
}

void StoreLayer::onGold() {
    showGoldPurchaseDialog();
    nodes::show(nodes::find(child(kGoldPacks.tag), kFreeGoldTag), false);
}

// A key that yields no gold is ignored without a notice. The gold is added before confirmDelivery,
// since that saves it.
void StoreLayer::deliver(const std::string& key) {
    const int gold = cashItems::goldOf(key);
    if (gold <= 0)
        return;
    DataManager::sharedManager()->gainGold(gold);
    confirmDelivery();
    timers().once("updateGoldLabel", kGoldLabelDelay, [this] { updateGoldLabel(); });
}

void StoreLayer::updateGoldLabel() {
    if (m_statusBar)
        m_statusBar->updateAllLables();
}
