#pragma once

#include "Classes/app/BaseScene.h"

/// The exploration screen's scene; its root is a `SearchLayer`.
class SearchScene : public BaseScene {
public:
    bool init() override;
};
