#include "chat/ChatPanel.h"

#include "engine/widgets/Menu.h"

ChatPanel::ChatPanel() {
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

void ChatPanel::onEnterStage() {
    ColorLayer::onEnterStage();
    // Among equal priorities the latest is asked first, so the buttons come before the panel itself.
    engine::setButtonPriority(*this, kTouchPriority);
}

void ChatPanel::onExitStage() {
    ColorLayer::onExitStage();
    removeAll();
}
