/*
 * Pays gold credits into the player record. `receive` ignores amounts outside 1 to 999999, pays at
 * once when a record is loaded, and otherwise queues the amount until `applyPending` sends it
 * through `receive` again. The queue and the observer are global to the process.
 */
#include "platform/TapjoyCredit.h"

#include "Classes/state/DataManager.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameWebLog.h"

#include <utility>

namespace {

constexpr int kMaxAmount = 999999;

std::vector<int> g_pending;
std::function<void(int)> g_observer;

void pay(int amount) {
    PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), localized("msg_reward_tapjoy", amount));
    DataManager* data = DataManager::sharedManager();
    data->gainGold(amount);
    data->saveUserData(false); // the host reports a credit only once
    SoundManager::sharedManager()->playFX(FX_COIN);
    NxGameWebLog::sharedInstance()->log("tapjoy_charged", "gold", std::to_string(amount));
    if (g_observer)
        g_observer(amount);
}

} // namespace

void TapjoyCredit::receive(int amount) {
    if (amount < 1 || amount > kMaxAmount)
        return;
    if (DataManager::sharedManager()->getUserData())
        pay(amount);
    else
        g_pending.push_back(amount);
}

void TapjoyCredit::applyPending() {
    // The queue is emptied before the loop. If there is still no record, `receive` queues the
    // amounts again in the fresh list, not in the one being walked.
    for (const int amount : std::exchange(g_pending, {}))
        receive(amount);
}

void TapjoyCredit::setObserver(std::function<void(int)> observer) {
    g_observer = std::move(observer);
}
