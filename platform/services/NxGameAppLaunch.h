#pragma once

#include <string>

extern "C" {
bool NxGALIsInstalled(const char* appId, const char* urlScheme);
bool NxGALRunApp(const char* appId, const char* urlScheme);
bool NxGALInstallApp(const char* store, const char* storeAppId, const char* extra1, const char* extra2);
std::string NxGALGetProperPkgName(const char* appId, const char* urlScheme);
}

/// Finds, starts and installs other applications.
class NxGameAppLaunch {
public:
    struct AppLaunchInfo {
        std::string store{}, appId{}, urlScheme{}, storeAppId{}, storeExtra1{}, storeExtra2{};
    };

    static NxGameAppLaunch* sharedInstance();
    virtual ~NxGameAppLaunch() = default;

    bool isInstalled(const AppLaunchInfo& info);
    bool runApp(const AppLaunchInfo& info);
    /// Opens the application's store page.
    bool installApp(const AppLaunchInfo& info);
    std::string getProperPkgName(const AppLaunchInfo& info);
};
