#pragma once

/// Receives the host's answers about tracking consent and social eligibility. It is withdrawn when it is destroyed.
class PlatformHelperDelegate {
public:
    virtual void onCloseATTPopup() {}
    virtual void onEligibleAllContents(bool /*eligible*/) {}
    virtual ~PlatformHelperDelegate();
};
