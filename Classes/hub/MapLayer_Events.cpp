/*
 * Shows a push event's reward cards over the hub and carries the claim to the player service. A
 * tapped card sends the event's id through applyPushReward, and the answer in eventApplyCallback
 * either draws the reward or takes the layer away. m_rewardLayer is the state they share: while it
 * is null, claims and answers are dropped.
 */
#include "Classes/hub/MapLayer.h"

#include "Classes/state/DataManager.h"
#include "engine/layout/Layout.h"
#include "platform/AdmobManager.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"

#include <algorithm>

namespace {

constexpr const char* kBanner = "banner";
constexpr int kRewardLayerZ = 100;
constexpr int kClaimFailedBox = 1;

} // namespace

void MapLayer::checkEventRewardAvailable() {
    static bool bannerTried = false;
    // The flag is set on the first call that opens no cards, whether or not an ad is ready, so the
    // banner gets one try per run.
    if (!openRewardLayer() && !std::exchange(bannerTried, true) &&
        AdmobManager::sharedManager()->availableAd(kBanner))
        AdmobManager::sharedManager()->showAd(kBanner);
}

bool MapLayer::openRewardLayer() {
    const DataManager* data = DataManager::sharedManager();
    const auto events = tree::dicts(data->getPushEventArray());
    const auto event = std::ranges::find_if(events, rewardEvent::isPlayable);
    if (data->getUserExp() <= 0 || event == events.end())
        return false;
    m_rewardLayer = engine::readLayoutAs<RewardLayer>("ui/ui_card_motion.lyti");
    if (!m_rewardLayer)
        return false;
    // The layer fills its cards from this event when it enters the stage, so it is set before add.
    m_rewardLayer->setEventDict(*event);
    add(m_rewardLayer, kRewardLayerZ);
    // The menus and the chat bar would be asked for a touch before the cards that cover them.
    enableMenus(false);
    setStatusBarHidden(true);
    return true;
}

void MapLayer::forgetRewardLayer() {
    m_rewardLayer = nullptr;
    enableMenus(true);
}

void MapLayer::applyPushReward(int eventId) {
    if (!m_rewardLayer)
        return;
    showSpinner();
    if (m_spinner)
        m_spinner->setZOrder(kRewardLayerZ);
    PlayerAPIManager::sharedManager()->applyEvent(eventId);
}

void MapLayer::eventApplyCallback(bool ok, int eventId, int) {
    if (!m_rewardLayer)
        return;
    engine::Array* pending = DataManager::sharedManager()->getPushEventArray();
    // The event leaves the pending list whatever `ok` says, so a failed claim is not offered again
    // from it.
    for (engine::Dictionary* event : tree::dicts(pending)) {
        if (tree::has(event, "id") && tree::getInt(event, "id") == eventId) {
            pending->remove(event);
            break;
        }
    }
    hideSpinner();
    if (ok)
        return m_rewardLayer->drawCard();
    // Leaving the stage makes the layer call forgetRewardLayer, which clears the pointer and turns
    // the menus on. The status bar is not part of that and is brought back here.
    remove(m_rewardLayer);
    setStatusBarHidden(false);
    NxGameMsgBox::sharedInstance()->show(nullptr, kClaimFailedBox, localized("notice"),
                                         localized("error_event_apply"), localized("ok"));
}
