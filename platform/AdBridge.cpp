/*
 * Forwards ad requests to the Java activity, naming its methods by string. The compiler cannot
 * check these names or their arguments, so a change on either side has to be made on both.
 */
#include "platform/AdBridge.h"

#include "platform/GameActivity.h"
#include "platform/jni/ActivityClass.h"

AdBridge* AdBridge::sharedManager() {
    // Never deleted, so it stays valid during exit.
    static auto* instance = new AdBridge;
    return instance;
}

void AdBridge::InitAdmob(const char* unit1, const char* unit2, const char* unit3) {
    kActivity.call("initAdmob", unit1, unit2, unit3);
}

bool AdBridge::IsAvailable(const char* placement) {
    return kActivity.get<bool>("isAdAvailable", placement);
}

void AdBridge::Show(const char* placement) {
    kActivity.call("showAd", placement);
}

void AdBridge::Cache(const char* placement) {
    kActivity.call("cacheAd", placement);
}

void AdBridge::Hide(const char* placement) {
    kActivity.call("hideAd", placement);
}

void AdBridge::TransitionViewport() {
    kActivity.call("transitionViewport");
}
