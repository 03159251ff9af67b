#pragma once

#include "framework/KeloScene.h"

/// A layout scene that is shown as a child of another node. While it is on the stage, every other receiver of
/// touches and of the back key under that host is switched off.
class KeloPopupScene : public KeloScene {
public:
    bool init() override { return initWithConfig(true, true); }
    virtual bool initWithConfig(bool switchOffTouch, bool switchOffKeypad);

    /// Without a host it is shown on the running scene.
    virtual void showPopup(Node* host, int zOrder);
    virtual void closePopup() { detach(); }
    /// Forgets the receivers that it switched off.
    void releaseBackupTouchableAndKeypadable();

    void keyBackClicked() override { closePopup(); }
    void onEnterStage() override;
    void onExitStage() override;

private:
    WeakNode m_host;
    bool m_switchOffTouch = true, m_switchOffKeypad = true;
    std::vector<engine::Touchable*> m_touchables;
    std::vector<engine::Keypadable*> m_keypadables;
    /// Keeps the listed receivers alive.
    std::vector<engine::Ref<Node>> m_receivers;
};
