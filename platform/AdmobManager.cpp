/*
 * Carries ad requests to the bridge and the activity's ad events back to a delegate. The delegate
 * hears of loading when an ad is requested, and of its completion when the ad starts or a
 * placement is hidden. A placement whose ad closes or pays a reward is cached again at once. The
 * exported functions at the end are the way in from Java: they convert the strings and call the
 * one shared instance.
 */
#include "platform/AdmobManager.h"

#include "platform/AdBridge.h"
#include "platform/Config.h"
#include "platform/jni/JavaText.h"

#include <algorithm>
#include <climits>
#include <cmath>

AdmobManager* AdmobManager::sharedManager() {
    static auto* instance = new AdmobManager;
    return instance;
}

void AdmobManager::initAdmob() {
    AdBridge::InitAdmob(config::kBannerAdUnit, config::kInterstitialAdUnit, config::kTestAdUnit);
}

bool AdmobManager::availableAd(const std::string& placement) {
    return AdBridge::IsAvailable(placement.c_str());
}

void AdmobManager::showAd(const std::string& placement) {
    // Comes before the request, so that the delegate hears of the start ahead of any event the
    // request brings about.
    m_delegate.notify(&AdmobDelegate::admobStartLoadingAd);
    AdBridge::Show(placement.c_str());
}

void AdmobManager::cacheAd(const std::string& placement) {
    AdBridge::Cache(placement.c_str());
}

void AdmobManager::hideAd(const std::string& placement) {
    // For these two neither the activity nor the delegate is told anything.
    if (placement == "interstitial" || placement == "rewarded")
        return;
    AdBridge::Hide(placement.c_str());
    m_delegate.notify(&AdmobDelegate::admobCompleteLoadedAd);
}

void AdmobManager::transitionViewport(bool move) {
    // The move happens at most once for this instance; passing false does not undo it.
    if (!move || m_viewportMoved)
        return;
    AdBridge::TransitionViewport();
    m_viewportMoved = true;
}

void AdmobManager::onDidStartAd(const std::string&) {
    m_delegate.notify(&AdmobDelegate::admobCompleteLoadedAd);
}

void AdmobManager::onDidCloseAd(const std::string& placement) {
    m_delegate.notify(&AdmobDelegate::admobCloseAd);
    cacheAd(placement);
}

void AdmobManager::onDidRewardedAd(const std::string& placement, const std::string& rewardType, double amount) {
    // NaN would pass through the clamp, and converting it or an out-of-range value to int is
    // undefined. 2.9 becomes 2, and 1e12 becomes INT_MAX.
    const int whole = std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, INT_MIN, INT_MAX));
    // The text belongs to the caller, so a delegate that wants to keep the type must copy it.
    m_delegate.notify(&AdmobDelegate::admobDidDismissScreen, rewardType.c_str(), whole);
    cacheAd(placement);
}

extern "C" {

// Java finds this function by its name, which spells out package, class and method; renaming any
// of them there means renaming it here.
JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onDidReceiveAd(JNIEnv* env, jclass,
                                                                               jstring placement) {
    AdmobManager::sharedManager()->onDidReceiveAd(jni::toText(env, placement));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onDidFailToReceiveAdWithError(JNIEnv* env, jclass,
                                                                                              jstring placement,
                                                                                              jstring error) {
    AdmobManager::sharedManager()->onDidFailToReceiveAdWithError(jni::toText(env, placement),
                                                                 jni::toText(env, error));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onDidStartAd(JNIEnv* env, jclass,
                                                                             jstring placement) {
    AdmobManager::sharedManager()->onDidStartAd(jni::toText(env, placement));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onDidCloseAd(JNIEnv* env, jclass,
                                                                             jstring placement) {
    AdmobManager::sharedManager()->onDidCloseAd(jni::toText(env, placement));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onDidRewardedAd(JNIEnv* env, jclass,
                                                                                jstring placement,
                                                                                jstring rewardType,
                                                                                jdouble amount) {
    AdmobManager::sharedManager()->onDidRewardedAd(jni::toText(env, placement), jni::toText(env, rewardType),
                                                   amount);
}

} // extern "C"
