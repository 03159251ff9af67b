#include "platform/services/NxGameIAP.h"

#include "platform/jni/HostClass.h"
#include "platform/services/NxGameProperty.h"

#include <json/json.h>

namespace {
constexpr jni::HostClass kIAP("zz/velbrook/NxGameIAP");
constexpr const char* kValidationJsonKey = "nxgameprop_last_purchase_validation_json_key";

/// The catalogue's records for a JSON array of product ids; none for any other text.
std::vector<NxGameIAPItem*> restoredItems(const std::string& json) {
    Json::Value ids;
    try {
        if (!Json::Reader().parse(json, ids, false) || !ids.isArray())
            return {};
    } catch (const Json::Exception&) { // how jsoncpp refuses endless nesting
        return {};
    }
    std::vector<NxGameIAPItem*> items;
    for (const Json::Value& id : ids) {
        if (!id.isConvertibleTo(Json::stringValue))
            continue;
        if (NxGameIAPItem* item = NxGameIAP::sharedInstance()->getProductInfo(id.asString()))
            items.push_back(item);
    }
    return items;
}

/// The catalogue's record of a product id from the host. A null id is no product's, not even that of a shop row
/// whose id is empty.
NxGameIAPItem* productOf(JNIEnv* env, jstring productId) {
    return productId ? NxGameIAP::sharedInstance()->getProductInfo(jni::toText(env, productId)) : nullptr;
}
} // namespace

std::string NxIAPGetPurchaseValidationJson() {
    return kIAP.get<std::string>("getPurchaseValidationJson");
}

void NxIAPRequestToRefreshProductInfoForAndroid(const char* productIdsJson) {
    kIAP.call("requestProducts", productIdsJson);
}

void NxIAPRestoreNonConsumableItems() {
    kIAP.call("restoreNonConsumableItems");
}

bool NxIAPPurchaseItem(const char* productId, bool) {
    const NxGameIAPItem* item = NxGameIAP::sharedInstance()->getProductInfo(productId);
    return item && kIAP.get<bool>("purchaseItem", item->productId, item->name, item->price, item->type);
}

// This platform's store needs neither.
void NxIAPRequestToRefreshProductInfoForIOS() {}
void NxIAPRestoreConsumableItems() {}

NxGameIAP* NxGameIAP::sharedInstance() {
    static auto* instance = new NxGameIAP;
    return instance;
}

NxGameIAPItem* NxGameIAP::getProductInfo(HostText productId) {
    const char* id = productId;
    const auto entry = id ? m_catalogue.find(id) : m_catalogue.end();
    return entry != m_catalogue.end() ? &entry->second : nullptr;
}

void NxGameIAP::requestToRefreshProductInfo() {
    requestToRefreshProductInfoForAndroid();
    requestToRefreshProductInfoForIOS();
}

void NxGameIAP::requestToRefreshProductInfoForAndroid() {
    Json::Value ids;
    for (const auto& [id, item] : m_catalogue)
        ids.append(id);
    if (ids.isArray())
        NxIAPRequestToRefreshProductInfoForAndroid(ids.toStyledString().c_str());
}

bool NxGameIAP::restoreNonConsumableItems() {
    NxIAPRestoreNonConsumableItems();
    return true;
}

std::string NxGameIAP::getLastPurchaseValidationJson() {
    return NxGameProperty::sharedInstance()->getString(kValidationJsonKey, "");
}

void NxGameIAP::clearLastPurchaseValidationJson() {
    NxGameProperty::sharedInstance()->setString(kValidationJsonKey, "");
}

void NxGameIAP::onNxGameIAP_ProductInfo(const NxGameIAPItem* item) {
    m_handler.notify(&NxGameIAPHandler::onNxGameIAP_ProductInfo, item);
}

void NxGameIAP::onNxGameIAP_PurchaseProductResult(const NxGameIAPItem* item, NxGameIAPPurchaseType result,
                                                  const std::string& validationJson) {
    if (result == IAP_PURCHASED)
        NxGameProperty::sharedInstance()->setString(kValidationJsonKey, validationJson);
    m_handler.notify(&NxGameIAPHandler::onNxGameIAP_PurchaseProductResult, item, result);
}

void NxGameIAP::onNxGameIAP_RestoreNonConsumableProductCompleted(const std::vector<NxGameIAPItem*>& items,
                                                                 NxGameIAPPurchaseType result) {
    m_handler.notify(&NxGameIAPHandler::onNxGameIAP_RestoreNonConsumableProductCompleted, items, result);
}

void NxGameIAP::onNxGameIAP_RestoreConsumableProductCompleted() {
    m_handler.notify(&NxGameIAPHandler::onNxGameIAP_RestoreConsumableProductCompleted);
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameIAP_NxGameIAP_1PurchaseProductResult(JNIEnv* env, jclass, jstring productId,
                                                                           jint result) {
    NxGameIAP* store = NxGameIAP::sharedInstance();
    // The record first, then the host's receipt: as arguments of one call their order would be the compiler's.
    const NxGameIAPItem* item = productOf(env, productId);
    const std::string validationJson = NxIAPGetPurchaseValidationJson();
    store->onNxGameIAP_PurchaseProductResult(item, static_cast<NxGameIAPPurchaseType>(result), validationJson);
}

JNIEXPORT void Java_zz_velbrook_NxGameIAP_NxGameIAP_1ProductInfoResult(JNIEnv* env, jclass, jstring productId,
                                                                       jstring name, jstring info1, jstring price,
                                                                       jstring info2, jstring info3) {
    NxGameIAP* store = NxGameIAP::sharedInstance();
    NxGameIAPItem* item = productOf(env, productId);
    if (item) {
        item->name = jni::toText(env, name);
        item->info1 = jni::toText(env, info1);
        item->price = jni::toText(env, price);
        item->info2 = jni::toText(env, info2);
        item->info3 = jni::toText(env, info3);
        item->infoReceived = true;
    }
    store->onNxGameIAP_ProductInfo(item);
}

JNIEXPORT void Java_zz_velbrook_NxGameIAP_NxGameIAP_1RestoreProductResult(JNIEnv* env, jclass, jstring json,
                                                                          jint result) {
    NxGameIAP* store = NxGameIAP::sharedInstance();
    if (result == IAP_RESTORE_COMPLETED)
        store->onNxGameIAP_RestoreNonConsumableProductCompleted(restoredItems(jni::toText(env, json)),
                                                                IAP_RESTORE_COMPLETED);
    else
        store->onNxGameIAP_RestoreNonConsumableProductCompleted({}, IAP_RESTORE_FAILED);
}

} // extern "C"
