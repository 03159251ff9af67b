#include "platform/AdBridge.h"

#include "platform/GameActivity.h"
#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost(kGameActivityClass);
} // namespace

AdBridge* AdBridge::sharedManager() {
    static auto* instance = new AdBridge;
    return instance;
}

void AdBridge::InitAdmob(const char* unit1, const char* unit2, const char* unit3) {
    kHost.call("initAdmob", unit1, unit2, unit3);
}

bool AdBridge::IsAvailable(const char* placement) {
    return kHost.get<bool>("isAdAvailable", placement);
}

void AdBridge::Show(const char* placement) {
    kHost.call("showAd", placement);
}

void AdBridge::Cache(const char* placement) {
    kHost.call("cacheAd", placement);
}

void AdBridge::Hide(const char* placement) {
    kHost.call("hideAd", placement);
}

void AdBridge::TransitionViewport() {
    kHost.call("transitionViewport");
}
