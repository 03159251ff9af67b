/*
 * Runs the egg screen's menu, its settings dialog, and the saving and loading of an unfinished
 * egg. Menu buttons and the back key meet in onMenuItemBtn, which saves before it leaves for
 * another screen. Dialog answers come back through onDialogClicked and onDialogClose, and
 * CheckChatImg keeps the chat itself and its switch in the dialog in step.
 */
#include "Classes/egg/GameLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/widgets/SettingsDialog.h"
#include "chat/NxChatManager.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr Popup kSettings{.tag = 2004, .blockerTag = 2000, .z = 100, .blockerZ = 99};

} // namespace

void GameLayer::onMenu() {
    if (!m_acceptsTouch || m_hatching)
        return;
    timers().cancel(kReturnTimer);
    // A menu still open is removed first, since m_menu can track only one.
    closeMenu();
    m_menu = dynamic_cast<Menu*>(nodes::addLayout(this, "ui/menu.lyti", kCentre, kMenuZ));
    if (m_menu)
        m_menu->setDelegate(this);
}

void GameLayer::closeMenu() {
    removeNode(m_menu);
    m_menu = nullptr;
}

void GameLayer::onMenuItemBtn(int tag) {
    const auto saveAndLeave = [this](screens::Factory screen) {
        // While the egg hatches no button leaves the screen, but settings and close still answer.
        if (m_hatching)
            return;
        // With m_captured set, nothing is saved here.
        if (!m_captured)
            saveGameData();
        leave(screen, screens::Transition::None);
    };
    switch (tag) {
    case Menu::kCollection: saveAndLeave(screens::collectionScene); break;
    case Menu::kStore: saveAndLeave(screens::storeScene); break;
    case Menu::kHub: saveAndLeave(screens::mapScene); break;
    case Menu::kSettings:
        if (!kSettings.find(this))
            CheckChatImg(settingsDialog::open(this, kSettings, this), NxChatManager::IsChatOn());
        break;
    case Menu::kClose: closeMenu(); break;
    }
}

void GameLayer::onBackBtnClicked() {
    // The chat gets the key first. Otherwise it closes an open menu, and without one it acts as
    // the hub button, saving included.
    if (m_transitionFinished && !NxChatManager::OnBackBtn())
        onMenuItemBtn(m_menu ? Menu::kClose : Menu::kHub);
}

void GameLayer::onDialogClicked(engine::Node* dialog, int tag) {
    if (dialog->tag() != kSettings.tag) {
        onDialogClose(dialog);
        return;
    }
    // Switching off takes effect at once; switching on waits for the answer in
    // onEligibleAllContents.
    if (tag == settingsDialog::kChat && NxChatManager::IsChatOn()) {
        CheckChatImg(dialog, false);
    } else if (tag == settingsDialog::kChat) { // as on the title, or this switch would be a way round the check
        PlatformHelper::sharedHelper()->setDelegate(this);
        PlatformHelper::sharedHelper()->checkEligibleAllContents();
    }
    settingsDialog::handleButton(dialog, tag);
}

void GameLayer::onEligibleAllContents(bool eligible) {
    // The answer carries no dialog, so the settings are looked up anew.
    if (eligible)
        CheckChatImg(kSettings.find(this), true);
    else
        settingsDialog::refuseChat();
}

void GameLayer::onDialogClose(engine::Node* dialog) {
    if (dialog->tag() == kSettings.tag)
        kSettings.close(this);
    else
        removeNode(dialog);
    enableTouch();
}

void GameLayer::CheckChatImg(engine::Node* dialog, bool on) {
    NxChatManager::ChatOn(on);
    settingsDialog::setChatSwitch(dialog, on);
}

void GameLayer::saveGameData() {
    const auto egg = tree::newDict();
    tree::setText(egg, "stage_id", gameState().getSelectedStep());
    tree::setDouble(egg, "elapsed_time", m_fever.sinceLastTap);
    tree::setText(egg, "egg_id", m_eggId);
    tree::setInt(egg, "damaged", m_damage);
    tree::setInt(egg, "stage", m_stage);
    tree::setInt(egg, "isRare", m_rare);
    gameState().saveGameData(egg);
}

void GameLayer::loadGameData() {
    const engine::Dictionary* egg = gameState().loadGameData();
    if (!egg)
        return;
    m_eggId = tree::getText(egg, "egg_id");
    // Hit points are not saved but looked up by id, so m_eggId must be read first.
    m_hitPoints = gameState().getEggHp(m_eggId);
    // A negative stored value counts as no damage.
    m_damage = std::max(tree::getInt(egg, "damaged"), 0);
    m_stage = tree::getInt(egg, "stage", m_stage);
    m_rare = tree::getInt(egg, "isRare") != 0;
    m_fever.sinceLastTap = static_cast<float>(tree::getDouble(egg, "elapsed_time"));
}
