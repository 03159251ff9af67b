#pragma once

#include "Classes/app/BaseScene.h"

/// The title screen's scene.
class IntroScene : public BaseScene {
public:
    bool init() override;
};
