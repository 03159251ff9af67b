#pragma once

#include "platform/HandlerSlot.h"

/// Receives the host's answers about tracking consent and social eligibility.
class PlatformHelperDelegate : public HostHandler {
public:
    virtual void onCloseATTPopup() {}
    virtual void onEligibleAllContents(bool /*eligible*/) {}
};
