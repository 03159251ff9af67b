/*
 * Answers questions about the local clock and plans evening notifications. The weekday and hour
 * come from the engine's clock, broken down in the device's time zone, while recharge and
 * notification times are texts built on the host's local date. `eveningAfter` makes those texts
 * for both the next recharge and the seven notifications, so they share one layout.
 */
#include "platform/PlatformHelper.h"

#include "Classes/state/DataManager.h"
#include "engine/core/Clock.h"
#include "platform/services/NxGameLocalPush.h"
#include "platform/services/NxGameUtils.h"

#include <ctime>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDawnHour = 6;
constexpr int kDuskHour = 18;
constexpr size_t kDateLength = 8;
constexpr const char* kEveningTime = "180000";
constexpr int kNotificationDays = 7;
constexpr const char* kLastNotificationId = "lp8";

std::tm localTime() {
    // The cast drops the fraction of a second. `localtime_r` fills a local struct, so no static
    // buffer is shared with other callers.
    const auto now = static_cast<std::time_t>(engine::clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

/// The local-time text of 18:00 so many days from now; empty when the host gives no date.
std::string eveningAfter(int days) {
    // The first eight characters are kept and the rest is replaced by "180000", so the time of day
    // at which this runs does not show in the result. For 7 days the delta is 604800 seconds.
    std::string time = NxGameUtils::sharedInstance()->getLocalTimeWithDelta(days * kSecondsPerDay);
    return time.size() < kDateLength ? std::string() : time.substr(0, kDateLength) + kEveningTime;
}

} // namespace

double PlatformHelper::getTimeRef() const {
    return engine::clock::now();
}

int PlatformHelper::getCurrentWeekday() const {
    return localTime().tm_wday;
}

int PlatformHelper::getCurrentHour() const {
    return localTime().tm_hour;
}

bool PlatformHelper::isNight() const {
    const int hour = getCurrentHour();
    // Hours 18 to 23 and 0 to 5 are night; 6 and 17 are still day.
    return hour < kDawnHour || hour >= kDuskHour;
}

std::string PlatformHelper::getNextItemRechargeTime() const {
    return eveningAfter(1);
}

bool PlatformHelper::checkItemRecharged(const std::string& rechargeTime) const {
    // This compares text, so both sides need the same fixed-width layout with the largest unit
    // first. An empty recharge time sorts before any other text and so counts as recharged.
    return localTimeNow() > rechargeTime;
}

void PlatformHelper::addLocalpush() {
    const DataManager* data = DataManager::sharedManager();
    NxGameLocalPush* notifications = NxGameLocalPush::sharedInstance();
    // Removing the old ones first keeps repeated calls from piling up notifications.
    notifications->removeAllLocalPushes();
    for (int day = 1; day <= kNotificationDays; ++day) {
        const std::string time = eveningAfter(day);
        // A day without a date is skipped, and the others are still planned.
        if (time.empty())
            continue;
        // Day 7 gets the message with the id "lp8"; days 1 to 6 leave the choice to the data
        // manager.
        const std::string message =
            day == kNotificationDays ? data->getLocalpushMessage(kLastNotificationId) : data->getLocalpushMessage();
        notifications->addLocalPush({.pushId = time, .fireTime = time, .message = message, .intValue = 1});
    }
}
