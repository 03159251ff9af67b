#pragma once

#include "engine/layout/Bindings.h"
#include "engine/scene/ColorLayer.h"

/// Base of the chat's window and dialogs. Their buttons come before all others; a touch beside them goes on to the
/// screen beneath.
class ChatPanel : public engine::ColorLayer, public engine::LayoutBindable {
public:
    static constexpr int kTouchPriority = -100000;

    void onEnterStage() override;
    void onExitStage() override;
};
