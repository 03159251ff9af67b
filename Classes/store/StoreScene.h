#pragma once

#include "Classes/app/BaseScene.h"

/// The equipment store's scene.
class StoreScene : public BaseScene {
public:
    bool init() override;
};
