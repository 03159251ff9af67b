#include "platform/services/NxGameAppLaunch.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kAppLaunch("zz/velbrook/NxGameAppLaunch");
} // namespace

bool NxGALIsInstalled(const char* appId, const char* urlScheme) {
    return kAppLaunch.get<bool>("isInstalled", appId, urlScheme);
}

bool NxGALRunApp(const char* appId, const char* urlScheme) {
    return kAppLaunch.get<bool>("runApp", appId, urlScheme);
}

bool NxGALInstallApp(const char* store, const char* storeAppId, const char* extra1, const char* extra2) {
    return kAppLaunch.get<bool>("installApp", store, storeAppId, extra1, extra2);
}

std::string NxGALGetProperPkgName(const char* appId, const char* urlScheme) {
    return kAppLaunch.get<std::string>("getProperPkgName", appId, urlScheme);
}

NxGameAppLaunch* NxGameAppLaunch::sharedInstance() {
    static auto* instance = new NxGameAppLaunch;
    return instance;
}

bool NxGameAppLaunch::isInstalled(const AppLaunchInfo& info) {
    return NxGALIsInstalled(info.appId.c_str(), info.urlScheme.c_str());
}

bool NxGameAppLaunch::runApp(const AppLaunchInfo& info) {
    return NxGALRunApp(info.appId.c_str(), info.urlScheme.c_str());
}

bool NxGameAppLaunch::installApp(const AppLaunchInfo& info) {
    return NxGALInstallApp(info.store.c_str(), info.storeAppId.c_str(), info.storeExtra1.c_str(),
                           info.storeExtra2.c_str());
}

std::string NxGameAppLaunch::getProperPkgName(const AppLaunchInfo& info) {
    return NxGALGetProperPkgName(info.appId.c_str(), info.urlScheme.c_str());
}
