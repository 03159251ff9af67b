/*
 * Wraps the activity's services in plain functions. Those without a result use kActivity.call and
 * those that give a text use kActivity.get. Each names its Java method as a string, which the
 * compiler cannot check, so a rename there must be repeated here. Only the SMS invitation also
 * writes to the user defaults.
 */
#include "platform/GameActivity.h"

#include "engine/core/UserDefaults.h"
#include "platform/jni/ActivityClass.h"

void GAShowInterstitialAd() {
    kActivity.call("showInterstitialAd");
}

void GALoadInterstitialAd() {
    kActivity.call("loadInterstitialAd");
}

void GASetGameCenterScore(int score) {
    kActivity.call("setGameCenterScore", score);
}

void GASetAchievement(const char* achievementId, const char* type, int progress, int target) {
    kActivity.call("setAchievement", achievementId, type, progress, target);
}

void GASetCollectedMonsterCount(int count) {
    kActivity.call("setCollectedMonsterCount", count);
}

void GAShowGameCenter() {
    kActivity.call("showGameCenter");
}

void GASendInvitationWithSMS(const char* message) {
    // The result of the call decides, so a message the host did not take leaves send_invitation as
    // it was.
    if (kActivity.call("sendInvitationWithSMS", message))
        engine::UserDefaults::shared().setBool("send_invitation", true);
}

std::string GAMigrateData() {
    return kActivity.get<std::string>("migrateData");
}

std::string GAGetStore() {
    return kActivity.get<std::string>("getStore");
}

std::string GAGetAppId() {
    return kActivity.get<std::string>("getAppId");
}

std::string GAGetCmsId() {
    return kActivity.get<std::string>("getCmsId");
}

std::string GAGetPackageName() {
    return kActivity.get<std::string>("getPkgName");
}

void GACheckEligibleAllContents() {
    kActivity.call("checkEligibleAllContents");
}
