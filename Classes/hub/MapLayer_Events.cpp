#include "Classes/hub/MapLayer.h"

#include "platform/AdmobManager.h"

namespace {

constexpr const char* kBanner = "banner";

} // namespace

void MapLayer::checkEventRewardAvailable() {
    static bool bannerTried = false;
    if (!std::exchange(bannerTried, true) && AdmobManager::sharedManager()->availableAd(kBanner))
        AdmobManager::sharedManager()->showAd(kBanner);
}
