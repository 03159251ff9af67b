#pragma once

#include "Classes/app/BaseScene.h"

/// The hub's scene, to which every other screen returns.
class MapScene : public BaseScene {
public:
    bool init() override;
};
