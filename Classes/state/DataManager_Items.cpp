/*
 * Keeps the player's items in the record tree: a list of bought ids, one equipped id, an inventory
 * of amounts by id, and a separate remaining count per item. Plain reads go through record(),
 * writes through getUserData(). Changes to a remaining count pass through rechargeItem, which
 * saves at once, while buying, equipping and inventory changes only alter the tree and reach
 * storage with the next saveUserData.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "Classes/state/StateObserver.h"
#include "platform/PlatformHelper.h"

#include <algorithm>

using namespace playerRecord;

engine::Array* DataManager::getBoughtItems() const {
    return tree::getArray(record(), kBoughtItems);
}

// An id that the game data does not know is still added to the list, but no gold is taken for it.
void DataManager::buyItem(const std::string& id, bool free) {
    tree::appendText(tree::getArray(getUserData(), kBoughtItems), id);
    if (const Item* item = getItemInfo(id); item && !free)
        useGold(item->getCost());
}

std::string DataManager::getCurrentEquippedItemID() const {
    return tree::getText(record(), kEquipped);
}

void DataManager::equipItem(const std::string& id) {
    tree::setText(getUserData(), kEquipped, id);
}

engine::Dictionary* DataManager::getInventoryItems() {
    return tree::ensureDict(getUserData(), kInventory);
}

void DataManager::gainInventoryItem(const std::string& id, int amount) {
    tree::addToInt(getInventoryItems(), id, amount);
}

// The amount stops at 0: using 5 of 3 stores 0, not -2.
void DataManager::useInventoryItem(const std::string& id, int amount) {
    engine::Dictionary* inventory = getInventoryItems();
    tree::setInt(inventory, id, std::max(saturate::subtract(tree::getInt(inventory, id), amount), 0));
}

int DataManager::getItemRemainingCount(const std::string& id) const {
    return tree::getInt(record(), itemRemainingKey(id));
}

void DataManager::useItem(const std::string& id) {
    rechargeItem(id, saturate::subtract(getItemRemainingCount(id), 1));
}

void DataManager::rechargeItem(const std::string& id, int count) {
    tree::setInt(getUserData(), itemRemainingKey(id), count);
    saveUserData(false);
}

void DataManager::checkItemRecharged() {
    if (!m_userData || !m_gameDataLoaded)
        return;
    PlatformHelper* platform = PlatformHelper::sharedHelper();
    const std::string dueTime = tree::getText(record(), kItemRechargeTime);
    const bool isDue = !dueTime.empty() && platform->checkItemRecharged(dueTime);
    // An empty due time means that no timer is running, so the first call starts one and grants
    // nothing.
    if (isDue || dueTime.empty())
        tree::setText(getUserData(), kItemRechargeTime, platform->getNextItemRechargeTime());

    // Tops up to the daily amount instead of adding it: with 5 a day, 2 left becomes 5, while 8
    // left stays 8 and no message is shown.
    if (isDue && getItemRemainingCount(kDaggerItemId) < getAmountOfDailyRecharge()) {
        rechargeItem(kDaggerItemId, getAmountOfDailyRecharge());
        platform->showMessegeBox(localized("notice"), localized("item_recharge_msg"));
        StateObserver::notify(&StateObserver::onDaggersRecharged);
    }
    saveUserData(false);
}
