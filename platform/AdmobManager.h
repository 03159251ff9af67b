#pragma once

#include "platform/HandlerSlot.h"

#include <string>

class AdmobDelegate : public HostHandler {
public:
    /// A rewarded ad paid out.
    virtual void admobDidDismissScreen(const char* /*rewardType*/, int /*amount*/) {}
    virtual void admobStartLoadingAd() {}
    /// The host started showing an ad, or the banner was hidden.
    virtual void admobCompleteLoadedAd() {}
    virtual void admobCloseAd() {}
};

/// The game's ads. A placement is "banner", "interstitial" or "rewarded".
class AdmobManager {
public:
    static AdmobManager* sharedManager();
    void setDelegate(AdmobDelegate* delegate) { m_delegate = delegate; }

    void initAdmob();
    bool availableAd(const std::string& placement);
    void showAd(const std::string& placement);
    void cacheAd(const std::string& placement);
    /// Full-screen ads cannot be hidden.
    void hideAd(const std::string& placement);
    void hideAll() { hideAd("banner"); }
    /// Makes room for the banner, once a run.
    void transitionViewport(bool move);

    // The host's events.
    void onDidReceiveAd(const std::string& /*placement*/) {}
    void onDidFailToReceiveAdWithError(const std::string& /*placement*/, const std::string& /*error*/) {}
    void onDidStartAd(const std::string& placement);
    void onDidCloseAd(const std::string& placement);
    void onDidRewardedAd(const std::string& placement, const std::string& rewardType, double amount);

private:
    HandlerSlot<AdmobDelegate> m_delegate;
    bool m_viewportMoved = false;
};
