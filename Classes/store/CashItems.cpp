/*
 * Links the shop table to the purchase service and turns a bought product into gold or stones.
 * registerProducts sends out the product ids; after a purchase, keyOf leads from the product id
 * back to the key, and grant adds the contents.
 */
#include "Classes/store/CashItems.h"

#include "Classes/state/DataManager.h"
#include "platform/services/NxGameIAP.h"

#include <algorithm>

namespace cashItems {

namespace {

constexpr int kConsumable = 1;

std::vector<std::string> allKeys() {
    return tree::keys(DataManager::sharedManager()->getAllCashItemInfo());
}

const engine::Dictionary* rowOf(const std::string& key) {
    return DataManager::sharedManager()->getCashItemInfo(key);
}

} // namespace

void registerProducts() {
    for (const std::string& key : allKeys())
        NxGameIAP::sharedInstance()->addProductInfo({.productId = productIdOf(key),
                                                     .name = tree::getText(rowOf(key), "name"),
                                                     .price = DataManager::sharedManager()->getCashItemPrice(key),
                                                     .type = kConsumable});
    NxGameIAP::sharedInstance()->requestToRefreshProductInfoForIOS();
}

std::string productIdOf(const std::string& key) {
    return tree::getText(rowOf(key), "googlemarket_id");
}

std::string keyOf(const std::string& productId) {
    // The first match wins, so two items must not share a product id.
    for (const std::string& key : allKeys())
        if (productIdOf(key) == productId)
            return key;
    return {};
}

int goldOf(const std::string& key) {
    return tree::getInt(rowOf(key), "gold");
}

bool grant(const std::string& key) {
    DataManager* data = DataManager::sharedManager();
    // Keys containing "gold" are paid from the shop table and the others from kStonePacks, so a
    // pack whose key contained "gold" would never reach its entry there.
    if (key.find("gold") != std::string::npos) {
        if (goldOf(key) <= 0)
            return false;
        data->gainGold(goldOf(key));
        return true;
    }
    const auto pack = std::ranges::find(kStonePacks, key, &StonePack::key);
    if (pack == kStonePacks.end())
        return false;
    // Tiers with a count of 0 are skipped. "elemental_package" adds 5, 5, 3 and 1 stones, then
    // 100000 gold.
    for (int tier = 0; tier < kStoneTiers; ++tier)
        if (pack->stones[tier] > 0)
            data->gainInventoryItem(kStoneItemIds[tier], pack->stones[tier]);
    if (pack->gold > 0)
        data->gainGold(pack->gold);
    return true;
}

} // namespace cashItems
