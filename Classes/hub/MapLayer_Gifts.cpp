/*
 * Gives the player items from coupons and a single welcome gift of stones. Both paths change the
 * player's data first and save it afterwards, so that the save holds what was given.
 */
#include "Classes/hub/MapLayer.h"

#include "Classes/hub/Coupons.h"
#include "Classes/state/DataManager.h"
#include "engine/core/Log.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

namespace {

constexpr std::pair<const char*, int> kWelcomeStones[] = {{"i2000", 10}, {"i2001", 3}, {"i2002", 1}};

} // namespace

void MapLayer::onCouponBtn() {
    const std::string level = std::to_string(DataManager::sharedManager()->getUserLevel());
    // The handler is set before the page opens, so that the answer can reach onCouponRegister.
    NxGameCoupon::sharedInstance()->setHandlerImpl(this);
    NxGameCoupon::sharedInstance()->showRegisterPage(nullptr, "user_level", level);
}

void MapLayer::onCouponRegister(bool ok, const char* code) {
    if (!ok || !code)
        return;
    engine::log::debug("MapLayer", "coupon : %s", code);
    grantCoupon(code);
    DataManager::sharedManager()->saveUserData(true);
    SoundManager::sharedManager()->playFX(FX_COIN);
    updateStatusBar();
}

void MapLayer::giveElementalGift() {
    DataManager* data = DataManager::sharedManager();
    if (data->didReceivedElementalGift())
        return;
    tell(localized("msg_elemetal_gift"));
    for (const auto& [stone, count] : kWelcomeStones)
        data->gainInventoryItem(stone, count);
    // Marked after the stones are added and before the save, so that one save stores both and the
    // next call returns early.
    data->receiveElementalGiftCompleted();
    data->saveUserData(true);
}
