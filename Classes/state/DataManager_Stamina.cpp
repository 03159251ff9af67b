/*
 * Spends stamina and gives it back one point per kStaminaPeriod. Two things work together: named
 * timers pay points while the game runs, and a reference time in the player record lets
 * checkStaminaCharged pay for the time that passed without them. Spending from a full bar starts
 * both, and reaching the level's cap stops the tick.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "Classes/state/Saturate.h"
#include "platform/PlatformHelper.h"

#include <algorithm>
#include <cmath>

using namespace playerRecord;

namespace {

// The repeating tick, and the two one-shots that bridge the rest of a period after a catch-up.
constexpr const char* kTickTimer = "tick";
constexpr const char* kPointTimer = "point";
constexpr const char* kTickStartTimer = "tickStart";

double now() {
    return PlatformHelper::sharedHelper()->getTimeRef();
}

} // namespace

bool DataManager::isStaminaBeingTimed() const {
    return tree::isNumber(tree::get(record(), kReferenceTime)) &&
           getUserStamina() != getMaxStaminaForCurrentLevel();
}

void DataManager::useStamina(int amount) {
    // Has to be tested before the subtraction, while a full bar can still be recognised. If a
    // period is already running, its reference and tick stay, so spending again does not delay the
    // next point.
    if (!isStaminaBeingTimed()) {
        tree::setDouble(getUserData(), kReferenceTime, now());
        startTimer();
    }
    setUserStamina(saturate::subtract(getUserStamina(), amount));
}

void DataManager::chargeStamina(int amount) {
    const int cap = getMaxStaminaForCurrentLevel();
    setUserStamina(std::min(saturate::add(getUserStamina(), amount), cap));
    if (getUserStamina() == cap)
        stopTimer();
    tree::setDouble(getUserData(), kReferenceTime, now());
}

void DataManager::chargeStaminaByOne() {
    chargeStamina(1);
}

void DataManager::chargeIntevalElapsed() {
    chargeStaminaByOne(); // which stops the tick at the cap
}

// Leaves the reference time alone: a full bar is not timed, so the next useStamina writes a new
// one.
void DataManager::chargeFullStamina() {
    setUserStamina(getMaxStaminaForCurrentLevel());
    stopTimer();
}

void DataManager::startTimer() {
    m_timers.cancel(kTickStartTimer); // it would start this period over
    m_timers.every(kTickTimer, kStaminaPeriod, [this] { chargeIntevalElapsed(); });
}

void DataManager::stopTimer() {
    m_timers.cancel(kTickTimer);
    m_timers.cancel(kPointTimer);
}

void DataManager::checkStaminaCharged() {
    if (!m_gameDataLoaded || !isStaminaBeingTimed())
        return;
    const double reference = tree::getDouble(record(), kReferenceTime);
    const auto elapsed = static_cast<float>(now() - reference);
    // With 2.5 periods elapsed this gives 2, so two points are paid, the reference moves on by two
    // periods and the delay below is half a period. A reference that lies in the future gives a
    // negative number, and nothing is paid.
    const float periods = std::floor(elapsed / kStaminaPeriod);
    if (periods > 0) {
        chargeStamina(saturate::toInt(periods));
        // Must follow chargeStamina, which sets the reference to the present and would lose the
        // part of a period already waited.
        tree::setDouble(getUserData(), kReferenceTime, reference + kStaminaPeriod * static_cast<double>(periods));
        saveUserData(false);
    }
    if (getUserStamina() < getMaxStaminaForCurrentLevel()) {
        stopTimer(); // after a second boot the tick is still running, and would pay the same point again
        const float delay = kStaminaPeriod - (elapsed - kStaminaPeriod * periods);
        // The first shot pays the point of the period under way, and the second starts the
        // full-length tick from that same moment.
        m_timers.once(kPointTimer, delay, [this] { chargeStaminaByOne(); });
        m_timers.once(kTickStartTimer, delay, [this] { startTimer(); });
    }
}

float DataManager::getRemainingTimeToChargeStamina() const {
    if (!isStaminaBeingTimed())
        return -1;
    const double elapsed = now() - tree::getDouble(record(), kReferenceTime);
    const double periods = std::floor(elapsed / kStaminaPeriod);
    // A whole period already passed means a point is due but not yet paid, so there is no time to
    // show; timeToString turns the -1 into an empty text.
    return periods > 0 ? -1 : static_cast<float>(kStaminaPeriod - (elapsed - kStaminaPeriod * periods));
}

std::string DataManager::timeToString(float seconds) {
    // Written as a negated range so that NaN is turned away too. Within the period, 75.9 seconds
    // reads "01:15", the fraction being cut off.
    if (!(seconds >= 0 && seconds < kStaminaPeriod))
        return {};
    const auto whole = static_cast<int>(seconds);
    return strutil::format("%02d:%02d", whole / 60, whole % 60);
}
