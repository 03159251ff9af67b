#pragma once

#include <string>

/// The Java class of the host's game activity, which also serves the ads and Facebook.
inline constexpr const char* kGameActivityClass = "zz/velbrook/revadevirivir/base/GameActivity";

// The activity's own services. One that cannot be reached does nothing and gives an empty text.
extern "C" {
void GAShowInterstitialAd();
void GALoadInterstitialAd();
void GASetGameCenterScore(int score);
void GASetAchievement(const char* achievementId, const char* type, int progress, int target);
void GASetCollectedMonsterCount(int count);
void GAShowGameCenter();
/// Marks an invitation as pending once the host has taken the message.
void GASendInvitationWithSMS(const char* message);
std::string GAMigrateData();
std::string GAGetStore();
std::string GAGetAppId();
std::string GAGetCmsId();
std::string GAGetPackageName();
/// The answer comes to PlatformHelper::onEligibleAllContents.
void GACheckEligibleAllContents();
}
