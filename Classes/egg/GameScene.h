#pragma once

#include "Classes/app/BaseScene.h"

/// The egg screen; `GameLayer` is all of it.
class GameScene : public BaseScene {
public:
    bool init() override;
};
