/*
 * Carries a purchase from the chosen item to its delivery. purchaseIAPItem locks the layer and
 * shows a spinner, the result callback unlocks it, and deliver grants the item and saves. The
 * layer must be the purchase service's handler to receive the result, so it registers on entering
 * and again before each purchase.
 */
#include "Classes/store/CashLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "Classes/widgets/Spinner.h"
#include "Classes/widgets/StatusBar.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

namespace {
constexpr int kSpinnerZ = 100;
}

CashLayer::CashLayer(const Popup& goldDialog) : m_goldDialog(goldDialog) {}

CashLayer::~CashLayer() = default;

void CashLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    loadCashItems();
}

void CashLayer::onExitStage() {
    // During a transition the next screen has already entered, and may have taken over.
    if (NxGameIAP::sharedInstance()->getHandler() == this)
        NxGameIAP::sharedInstance()->setHandlerImpl(nullptr);
    endPurchase();
    BaseLayer::onExitStage();
}

void CashLayer::loadCashItems() {
    NxGameIAP::sharedInstance()->setHandlerImpl(this);
    cashItems::registerProducts();
}

void CashLayer::onBack() {
    // Leaving gives up the handler, so a result still on its way would not reach this layer.
    if (!isPurchasing())
        screens::go(screens::mapScene);
}

void CashLayer::purchaseCashItem(const std::string& key) {
    if (const std::string productId = cashItems::productIdOf(key); !productId.empty())
        purchaseIAPItem(productId);
}

bool CashLayer::purchaseIAPItem(const std::string& productId) {
    if (m_purchasing)
        return false;
    // The lock and the handler are set before the call, so that a result arriving during it would
    // find the layer ready.
    m_purchasing = true;
    m_spinner = Spinner::showOn(this, kSpinnerZ);
    NxGameIAP::sharedInstance()->setHandlerImpl(this);
    const bool started = NxGameIAP::sharedInstance()->purchaseItem(productId, true);
    if (!started)
        endPurchase();
    return started;
}

// May be called repeatedly, as after a result and again on exit, because the spinner is cleared
// once stopped.
void CashLayer::endPurchase() {
    m_purchasing = false;
    if (m_spinner)
        m_spinner->stop();
    m_spinner = nullptr;
}

void CashLayer::onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result) {
    endPurchase();
    if (result == IAP_PURCHASED && item)
        deliver(cashItems::keyOf(item->productId));
    else
        showNotice(localized("iap_failed_msg"));
}

void CashLayer::deliver(const std::string& key) {
    // A product id without an item gives an empty key, which grant refuses, so the player sees the
    // failure notice and nothing is saved.
    if (!cashItems::grant(key)) {
        showNotice(localized("iap_failed_msg"));
        return;
    }
    confirmDelivery();
    if (m_statusBar)
        m_statusBar->updateAllLables();
}

void CashLayer::confirmDelivery() {
    // grant changes the record without saving it, so the save comes before the player is told of
    // success.
    DataManager::sharedManager()->saveUserData(true);
    showNotice(localized("iap_success_msg"));
    SoundManager::sharedManager()->playFX(FX_COIN);
}

void CashLayer::showNotice(const std::string& message) {
    PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), message);
}
