/*
 * Asks a Java class for times, device facts and the network state, and has it carry out a few
 * actions such as opening a web page. Each function is a single call by method name, and the
 * template argument of get selects the type of the result. The names are plain strings, so a
 * renamed Java method is not noticed when this is compiled.
 */
#include "platform/services/NxGameUtils.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kUtils("zz/velbrook/NxGameUtils");
} // namespace

int NxGUGetTimeZoneOffsetInSec() {
    return kUtils.get<int>("getTimeZoneOffsetInSec");
}

std::string NxGUGetLocalTimeWithDelta(int seconds) {
    return kUtils.get<std::string>("getLocalTimeWithDelta", seconds);
}

std::string NxGUGetTimeWithDelta(const char* time, int seconds) {
    return kUtils.get<std::string>("getTimeWithDelta", time, seconds);
}

std::string NxGUConvertTimeFrom1970Time(double seconds) {
    return kUtils.get<std::string>("convertTimeFrom1970Time", seconds);
}

int NxGUGetElapsedTimeInSec(const char* from, const char* to) {
    return kUtils.get<int>("getElapsedTimeInSec", from, to);
}

// A double holds present-day seconds since 1970 exactly, whereas a signed 32-bit int runs out in
// 2038.
double NxGUTimeFrom1970() {
    return kUtils.get<double>("timeFrom1970");
}

// The host's number is handed on unchanged.
int NxGUGetNetworkState() {
    return kUtils.get<int>("getNetworkState");
}

void NxGUTerminateApp() {
    kUtils.call("terminateApp");
}

std::string NxGUGetAppVersion() {
    return kUtils.get<std::string>("getAppVersion");
}

bool NxGUSendCSEmail(const char* address, const char* subject, const char* body, bool flag) {
    return kUtils.get<bool>("sendCSEmail", address, subject, body, flag);
}

std::string NxGUGetDevice() {
    return kUtils.get<std::string>("getDevice");
}

std::string NxGUGetOSVersion() {
    return kUtils.get<std::string>("getOSVersion");
}

std::string NxGUGetUniqueDeviceId() {
    return kUtils.get<std::string>("getUniqueDeviceId");
}

void NxGUOpenWebPage(const char* url) {
    kUtils.call("openWebPage", url);
}

bool NxGUGetIsTVMode() {
    return kUtils.get<bool>("getIsTVMode");
}

std::string NxGUGetCountryCode() {
    return kUtils.get<std::string>("getCountryCode");
}

NxGameUtils* NxGameUtils::sharedInstance() {
    static auto* instance = new NxGameUtils;
    return instance;
}
