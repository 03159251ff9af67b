#pragma once

#include "Classes/app/BaseScene.h"

/// Between choosing a dungeon and entering it.
class DungeonPrepareScene : public BaseScene {
public:
    bool init() override;
};
