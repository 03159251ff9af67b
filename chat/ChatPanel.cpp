/*
 * Sets the priority of a panel's buttons on entering the stage and removes its children on
 * leaving.
 */
#include "chat/ChatPanel.h"

#include "engine/widgets/Menu.h"

void ChatPanel::onEnterStage() {
    ColorLayer::onEnterStage();
    engine::setButtonPriority(*this, kTouchPriority);
}

void ChatPanel::onExitStage() {
    ColorLayer::onExitStage();
    removeAll();
}
