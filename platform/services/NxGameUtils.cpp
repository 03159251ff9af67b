#include "platform/services/NxGameUtils.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost("zz/velbrook/NxGameUtils");
} // namespace

int NxGUGetTimeZoneOffsetInSec() {
    return kHost.get<int>("getTimeZoneOffsetInSec");
}

std::string NxGUGetLocalTimeWithDelta(int seconds) {
    return kHost.get<std::string>("getLocalTimeWithDelta", seconds);
}

std::string NxGUGetTimeWithDelta(const char* time, int seconds) {
    return kHost.get<std::string>("getTimeWithDelta", time, seconds);
}

std::string NxGUConvertTimeFrom1970Time(double seconds) {
    return kHost.get<std::string>("convertTimeFrom1970Time", seconds);
}

int NxGUGetElapsedTimeInSec(const char* from, const char* to) {
    return kHost.get<int>("getElapsedTimeInSec", from, to);
}

double NxGUTimeFrom1970() {
    return kHost.get<double>("timeFrom1970");
}

int NxGUGetNetworkState() {
    return kHost.get<int>("getNetworkState");
}

void NxGUTerminateApp() {
    kHost.call("terminateApp");
}

std::string NxGUGetAppVersion() {
    return kHost.get<std::string>("getAppVersion");
}

bool NxGUSendCSEmail(const char* address, const char* subject, const char* body, bool flag) {
    return kHost.get<bool>("sendCSEmail", address, subject, body, flag);
}

std::string NxGUGetDevice() {
    return kHost.get<std::string>("getDevice");
}

std::string NxGUGetOSVersion() {
    return kHost.get<std::string>("getOSVersion");
}

std::string NxGUGetUniqueDeviceId() {
    return kHost.get<std::string>("getUniqueDeviceId");
}

void NxGUOpenWebPage(const char* url) {
    kHost.call("openWebPage", url);
}

bool NxGUGetIsTVMode() {
    return kHost.get<bool>("getIsTVMode");
}

std::string NxGUGetCountryCode() {
    return kHost.get<std::string>("getCountryCode");
}

NxGameUtils* NxGameUtils::sharedInstance() {
    static auto* instance = new NxGameUtils;
    return instance;
}
