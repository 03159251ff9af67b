#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

#include <map>

extern "C" {
std::string NxIAPGetPurchaseValidationJson();
void NxIAPRequestToRefreshProductInfoForAndroid(const char* productIdsJson);
void NxIAPRequestToRefreshProductInfoForIOS();
bool NxIAPPurchaseItem(const char* productId, bool unused);
void NxIAPRestoreNonConsumableItems();
void NxIAPRestoreConsumableItems();
}

/// One product of the store.
struct NxGameIAPItem {
    std::string productId{}, name{}, price{}, info1{}, info2{}, info3{};
    int type = 0;
    bool infoReceived = false;
};

/// A failed purchase carries whatever other code the host reports.
enum NxGameIAPPurchaseType : int { IAP_PURCHASED = 1, IAP_RESTORE_COMPLETED = 2, IAP_RESTORE_FAILED = 3 };

/// An item is null when its id is not in the catalogue.
class NxGameIAPHandler : public HostHandler {
public:
    virtual void onNxGameIAP_ProductInfo(const NxGameIAPItem* item) = 0;
    virtual void onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result) = 0;
    virtual void onNxGameIAP_RestoreNonConsumableProductCompleted(std::vector<NxGameIAPItem*> items,
                                                                  NxGameIAPPurchaseType result) = 0;
    virtual void onNxGameIAP_RestoreConsumableProductCompleted() = 0;
};

/// Store purchases, and the catalogue of what the game sells.
class NxGameIAP {
public:
    static NxGameIAP* sharedInstance();
    virtual ~NxGameIAP() = default;
    void setHandlerImpl(NxGameIAPHandler* handler) { m_handler = handler; }
    NxGameIAPHandler* getHandler() const { return m_handler.get(); }

    /// False, and nothing changes, when the id is in the catalogue already.
    bool addProductInfo(const NxGameIAPItem& item) { return m_catalogue.emplace(item.productId, item).second; }
    /// Null for an unknown id. The record stays where it is for the whole run.
    NxGameIAPItem* getProductInfo(HostText productId);
    void requestToRefreshProductInfo();
    void requestToRefreshProductInfoForAndroid();
    void requestToRefreshProductInfoForIOS() { NxIAPRequestToRefreshProductInfoForIOS(); }

    /// True when the host took the request; the outcome comes to the handler.
    bool purchaseItem(HostText productId, bool unused) { return NxIAPPurchaseItem(productId, unused); }
    bool restoreNonConsumableItems();
    void restoreConsumableItems() { NxIAPRestoreConsumableItems(); }
    bool checkAppStoreAvailable() { return true; }
    std::string getLastPurchaseValidationJson();
    void clearLastPurchaseValidationJson();

    // Relays to the handler.
    void onNxGameIAP_ProductInfo(const NxGameIAPItem* item);
    void onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result,
                                           const std::string& validationJson);
    void onNxGameIAP_RestoreNonConsumableProductCompleted(const std::vector<NxGameIAPItem*>& items,
                                                          NxGameIAPPurchaseType result);
    void onNxGameIAP_RestoreConsumableProductCompleted();

private:
    HandlerSlot<NxGameIAPHandler> m_handler;
    std::map<std::string, NxGameIAPItem> m_catalogue;
};
