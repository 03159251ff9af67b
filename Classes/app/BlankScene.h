#pragma once

#include "Classes/app/BaseScene.h"
#include "platform/PlatformHelperDelegate.h"

/// The first scene. It shows nothing, and waits for the tracking-consent popup before the title.
class BlankScene : public BaseScene, public PlatformHelperDelegate {
public:
    bool init() override;
    void onCloseATTPopup() override;
    void onContinue();
};
