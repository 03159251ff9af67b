/*
 * Gives the game one object for the host's clock, device facts and small actions. Its methods
 * forward inline to the C-style functions, which ask the host each time, so two reads of the clock
 * may differ. Times are texts of fixed width with the largest unit first, so comparing two of them
 * as strings also orders them in time: 20250105120000 comes before 20250105180000.
 */
#pragma once

#include "platform/HostText.h"

extern "C" {
int NxGUGetTimeZoneOffsetInSec();
std::string NxGUGetLocalTimeWithDelta(int seconds);
std::string NxGUGetTimeWithDelta(const char* time, int seconds);
std::string NxGUConvertTimeFrom1970Time(double seconds);
int NxGUGetElapsedTimeInSec(const char* from, const char* to);
double NxGUTimeFrom1970();
int NxGUGetNetworkState();
void NxGUTerminateApp();
std::string NxGUGetAppVersion();
bool NxGUSendCSEmail(const char* address, const char* subject, const char* body, bool flag);
std::string NxGUGetDevice();
std::string NxGUGetOSVersion();
std::string NxGUGetUniqueDeviceId();
void NxGUOpenWebPage(const char* url);
bool NxGUGetIsTVMode();
std::string NxGUGetCountryCode();
}

/// The host's calendar, device facts and a few actions. A time is local and written YYYYMMDDhhmmss.
class NxGameUtils {
public:
    static NxGameUtils* sharedInstance();
    virtual ~NxGameUtils() = default;

    int getTimeZoneOffsetInSec() { return NxGUGetTimeZoneOffsetInSec(); }
    std::string getLocalTimeWithDelta(int seconds) { return NxGUGetLocalTimeWithDelta(seconds); }
    // Starts from the given time, whereas getLocalTimeWithDelta starts from the present.
    std::string getTimeWithDelta(HostText time, int seconds) { return NxGUGetTimeWithDelta(time, seconds); }
    std::string convertTimeFrom1970Time(double seconds) { return NxGUConvertTimeFrom1970Time(seconds); }
    int getElapsedTimeInSec(HostText from, HostText to) { return NxGUGetElapsedTimeInSec(from, to); }
    // A number and not a text, so it must not be handed to the methods that take a written time.
    double timeFrom1970() { return NxGUTimeFrom1970(); }

    int getNetworkState() { return NxGUGetNetworkState(); }
    std::string getAppVersion() { return NxGUGetAppVersion(); }
    std::string getDevice() { return NxGUGetDevice(); }
    std::string getOSVersion() { return NxGUGetOSVersion(); }
    std::string getUniqueDeviceId() { return NxGUGetUniqueDeviceId(); }
    bool getIsTVMode() { return NxGUGetIsTVMode(); }
    std::string getCountryCode() { return NxGUGetCountryCode(); }

    void terminateApp() { NxGUTerminateApp(); }
    void openWebPage(HostText url) { NxGUOpenWebPage(url); }
    bool sendCSEmail(HostText address, HostText subject, HostText body, bool flag) {
        return NxGUSendCSEmail(address, subject, body, flag);
    }
};

/// The host's local time, as "yyyyMMddHHmmss".
inline std::string localTimeNow() {
    // A delta of 0 seconds leaves the present time as it is: noon on 5 January 2025 gives
    // 20250105120000.
    return NxGameUtils::sharedInstance()->getLocalTimeWithDelta(0);
}
