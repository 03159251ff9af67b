#pragma once

#include "Classes/app/BaseScene.h"

/// The scene of the monster album.
class CollectionScene : public BaseScene {
public:
    bool init() override;
};
