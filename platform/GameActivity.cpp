#include "platform/GameActivity.h"

#include "engine/core/UserDefaults.h"
#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost(kGameActivityClass);
} // namespace

void GAShowInterstitialAd() {
    kHost.call("showInterstitialAd");
}

void GALoadInterstitialAd() {
    kHost.call("loadInterstitialAd");
}

void GASetGameCenterScore(int score) {
    kHost.call("setGameCenterScore", score);
}

void GASetAchievement(const char* achievementId, const char* type, int progress, int target) {
    kHost.call("setAchievement", achievementId, type, progress, target);
}

void GASetCollectedMonsterCount(int count) {
    kHost.call("setCollectedMonsterCount", count);
}

void GAShowGameCenter() {
    kHost.call("showGameCenter");
}

void GASendInvitationWithSMS(const char* message) {
    if (kHost.call("sendInvitationWithSMS", message))
        engine::UserDefaults::shared().setBool("send_invitation", true);
}

std::string GAMigrateData() {
    return kHost.get<std::string>("migrateData");
}

std::string GAGetStore() {
    return kHost.get<std::string>("getStore");
}

std::string GAGetAppId() {
    return kHost.get<std::string>("getAppId");
}

std::string GAGetCmsId() {
    return kHost.get<std::string>("getCmsId");
}

std::string GAGetPackageName() {
    return kHost.get<std::string>("getPkgName");
}

void GACheckEligibleAllContents() {
    kHost.call("checkEligibleAllContents");
}
