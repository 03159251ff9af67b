#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Popup.h"
#include "platform/services/NxGameIAP.h"

class Spinner;

/// A screen that sells for real money. It is the purchase service's handler while on the stage, opens and answers
/// the purchase dialogs, and grants and saves what was bought.
class CashLayer : public BaseLayer, public NxGameIAPHandler, public DialogDelegate {
public:
    static constexpr Popup kGoldDialog{.tag = 3006, .blockerTag = 3012};
    static constexpr Popup kElementalDialog{.tag = 3007, .blockerTag = 3008};

    explicit CashLayer(const Popup& goldDialog = kGoldDialog);
    ~CashLayer() override;

    void showGoldPurchaseDialog();
    void showElementalPurchaseDialog();
    /// For the back key. False when neither dialog is open.
    bool closePurchaseDialog();
    /// The same for one of them.
    bool closePurchaseDialog(const Popup& dialog);

    /// Starts a purchase behind the spinner. False when the service refuses, or another purchase is running.
    bool purchaseIAPItem(const std::string& productId);
    /// The same by the cash item's key; nothing when it has no product id.
    void purchaseCashItem(const std::string& key);
    /// While this holds the screen must not be left: nobody else would grant what is being paid for.
    bool isPurchasing() const { return m_purchasing; }

    void onEnterStage() override;
    void onExitStage() override;
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;

    void onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result) override;
    void onNxGameIAP_ProductInfo(const NxGameIAPItem*) override {}
    void onNxGameIAP_RestoreNonConsumableProductCompleted(std::vector<NxGameIAPItem*>,
                                                          NxGameIAPPurchaseType) override {}
    void onNxGameIAP_RestoreConsumableProductCompleted() override {}

protected:
    /// The gold dialog's buttons.
    static constexpr int kFreeGoldTag = 1002, kSmallGoldTag = 1003, kLargeGoldTag = 1004;
    /// The first of the elemental dialog's, which follow the order of the stone packs.
    static constexpr int kFirstStonePackTag = 10000;

    void loadCashItems();
    /// Back to the hub, but not while a purchase runs.
    void onBack();
    /// A cash item has been paid for. The key is empty when the product is none of them.
    virtual void deliver(const std::string& key);
    /// Saves what has been granted and tells the player.
    void confirmDelivery();
    static void showNotice(const std::string& message);

private:
    void onCash10000();
    void onCash100000();
    void endPurchase();

    const Popup m_goldDialog;
    engine::Ref<Spinner> m_spinner;
    bool m_purchasing = false;
};
