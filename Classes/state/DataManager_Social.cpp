/*
 * Pays for invitations and remembers which sharing rewards and gifts the player has had. An
 * invitation is marked as pending in the user defaults; invitationConfirmed clears the mark,
 * raises the daily and the total count, and lets payInvitation choose the reward and the message.
 * The total is part of the player's record, whereas the daily count is a user default of its own
 * for each day. The share and gift methods only set marks in the record and leave both payment and
 * saving to the caller.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "Classes/state/StateObserver.h"
#include "engine/core/Clock.h"
#include "engine/core/UserDefaults.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>
#include <ctime>

using namespace playerRecord;

namespace {

constexpr const char* kPendingInvitationDefault = "send_invitation";

/// The user default that counts today's invitations.
std::string todayInvitesKey() {
    const auto seconds = static_cast<std::time_t>(engine::clock::now());
    std::tm now{};
    // Fills the caller's own structure, where plain localtime would use a shared one.
    localtime_r(&seconds, &now);
    char key[80];
    // strftime returns the length it wrote, which becomes the length of the string: 18 characters
    // of prefix and 10 of date, well within 80. The date is local, so at local midnight the key
    // changes and the count starts again from 0.
    return {key, std::strftime(key, sizeof key, "today_invite_sent_%F", &now)};
}

} // namespace

int DataManager::getRewardForSingleInvite() const {
    return tree::getInt(m_settingTable, "recommend_reward_step_gold");
}

int DataManager::getRewardForCompleteInvite() const {
    return tree::getInt(m_settingTable, "recommend_reward_last_gold");
}

int DataManager::getNumberOfInviteMaximum() const {
    return tree::getInt(m_settingTable, "recommend_count");
}

int DataManager::getInviteLimitPerDay() const {
    return tree::getInt(m_settingTable, "recommend_limit_per_day");
}

int DataManager::getNumberOfInviteSent() const {
    return tree::getInt(record(), kInviteCount);
}

int DataManager::getNumberOfInviteRemaining() const {
    // With a maximum of 30, 12 sent leaves 18, and 35 sent leaves 0, not -5.
    return std::max(saturate::subtract(getNumberOfInviteMaximum(), getNumberOfInviteSent()), 0);
}

int DataManager::getTodayNumberOfInviteSent() const {
    return engine::UserDefaults::shared().getInt(todayInvitesKey(), 0);
}

void DataManager::invitationConfirmed() {
    // The window gains focus during the boot too, when there is no record to pay into and no reward is known yet.
    if (!m_userData || !m_gameDataLoaded ||
        !engine::UserDefaults::shared().getBool(kPendingInvitationDefault, false))
        return;
    // Cleared before anything is paid, so that a further call, even one made while the message is
    // shown, does not pay for the same invitation again.
    engine::UserDefaults::shared().setBool(kPendingInvitationDefault, false);
    engine::UserDefaults::shared().setInt(todayInvitesKey(), saturate::add(getTodayNumberOfInviteSent(), 1));

    tree::addToInt(getUserData(), kInviteCount, 1);
    // The count must be raised first: payInvitation expects a number that includes this
    // invitation, and the remaining number in its message is derived from the same total.
    payInvitation(getNumberOfInviteSent());
    // gainGold does not save, so this stores the count and the gold together before the observers
    // are told.
    saveUserData(false);
    StateObserver::notify(&StateObserver::onInviteCountChanged);
}

// With a maximum of 10, a step of 100 and a bonus of 1000, invitations 1 to 9 pay 100 each, the
// 10th pays 1100, and the 11th pays nothing and is logged as unrewarded.
void DataManager::payInvitation(int count) {
    const auto tell = [](const std::string& message) {
        PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), message);
    };
    if (count > getNumberOfInviteMaximum()) {
        tell(localized("msg_invite_exceed"));
        NxGameWebLog::sharedInstance()->log("invite_noreward");
        return;
    }
    const int step = getRewardForSingleInvite();
    const int bonus = getRewardForCompleteInvite();
    const bool isLast = count == getNumberOfInviteMaximum();
    tell(isLast ? localized("msg_invite_reward_complete", bonus)
                : localized("msg_invite_reward_single", step, getNumberOfInviteRemaining(), bonus));
    gainGold(isLast ? saturate::add(bonus, step) : step);
    SoundManager::sharedManager()->playFX(FX_COIN);
    NxGameWebLog::sharedInstance()->log(isLast ? "invite_completed" : "invite");
}

void DataManager::shareCompleted(const std::string& uid) {
    // The list is created on first use, and a uid is entered once however often the monster is
    // shared.
    tree::appendUnique(tree::ensureArray(getUserData(), kSharedMonsters), uid);
}

bool DataManager::didShare(const std::string& uid) const {
    return tree::containsText(tree::getArray(record(), kSharedMonsters), uid);
}

bool DataManager::didReceivedElementalGift() const {
    return tree::getInt(record(), kElementalGift) != 0;
}

void DataManager::receiveElementalGiftCompleted() {
    // The mark is only set, not saved, so the caller must save for the gift to stay marked after a
    // restart; the same holds for facebookRewardCompleted.
    tree::setInt(getUserData(), kElementalGift, 1);
}

bool DataManager::didReceivedFacebookReward() const {
    return tree::getInt(record(), kFacebookReward) != 0;
}

void DataManager::facebookRewardCompleted() {
    tree::setInt(getUserData(), kFacebookReward, 1);
}
