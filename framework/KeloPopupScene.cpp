/*
 * Adds a scene to a host node and silences the host's other input receivers for as long as it is
 * on the stage. The host is recorded before the popup is added, because onEnterStage searches from
 * it, and onExitStage switches the same lists back on.
 */
#include "framework/KeloPopupScene.h"

#include "engine/scene/Director.h"
#include "framework/KeloUtil.h"

bool KeloPopupScene::initWithConfig(bool switchOffTouch, bool switchOffKeypad) {
    m_switchOffTouch = switchOffTouch;
    m_switchOffKeypad = switchOffKeypad;
    return KeloScene::init();
}

void KeloPopupScene::showPopup(Node* host, int zOrder) {
    if (!host)
        host = engine::Director::shared().runningScene();
    if (!host)
        return;
    m_host = host;
    host->add(this, zOrder);
}

void KeloPopupScene::releaseBackupTouchableAndKeypadable() {
    m_touchables.clear();
    m_keypadables.clear();
    m_receivers.clear();
}

void KeloPopupScene::onEnterStage() {
    KeloScene::onEnterStage();
    releaseBackupTouchableAndKeypadable();
    // A choice left off leaves its list empty, so the switching below and in onExitStage does
    // nothing for it.
    if (m_switchOffTouch)
        m_touchables = KeloUtil::findAllTouchEnable(m_host.get(), true);
    if (m_switchOffKeypad)
        m_keypadables = KeloUtil::findAllKeyPadEnable(m_host.get(), true);
    // The popup is itself under the host, and must go on receiving input.
    std::erase(m_touchables, this);
    std::erase(m_keypadables, this);
    for (engine::Touchable* receiver : m_touchables)
        m_receivers.emplace_back(dynamic_cast<Node*>(receiver));
    for (engine::Keypadable* receiver : m_keypadables)
        m_receivers.emplace_back(dynamic_cast<Node*>(receiver));
    KeloUtil::setAllTouchEnable(m_touchables, false);
    KeloUtil::setAllKeyPadEnable(m_keypadables, false);
}

void KeloPopupScene::onExitStage() {
    KeloScene::onExitStage();
    KeloUtil::setAllTouchEnable(m_touchables, true);
    KeloUtil::setAllKeyPadEnable(m_keypadables, true);
    releaseBackupTouchableAndKeypadable();
}
