#pragma once

#include "Classes/app/BaseScene.h"

/// One battle of a dungeon.
class DungeonScene : public BaseScene {
public:
    bool init() override;
};
