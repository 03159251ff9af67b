#pragma once

#include "engine/layout/Bindings.h"
#include "engine/scene/ColorLayer.h"

/// Base of the chat's window and dialogs. Its buttons come before all others, and no touch gets past it.
class ChatPanel : public engine::ColorLayer, public engine::LayoutBindable {
public:
    static constexpr int kTouchPriority = -100000;

    ChatPanel();

    bool touchBegan(engine::Touch&) override { return isShown(); }
    void onEnterStage() override;
    void onExitStage() override;
};
