#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Spinner.h"
#include "platform/PlatformHelperDelegate.h"
#include "platform/PlayerAPIDelegate.h"
#include "platform/services/NxGameMsgBox.h"
#include "platform/services/NxGamePatcher.h"

/// The title screen. Its start button boots the game, each step waiting for the host's answer to the one before:
/// content patch, game data and record, login, event list, hub.
class IntroLayer : public BaseLayer,
                   public engine::LayoutBindable,
                   public NxGamePatcherHandler,
                   public NxGameMsgBoxHandler,
                   public PlayerAPIDelegate,
                   public PlatformHelperDelegate,
                   public DialogDelegate {
public:
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void onBackBtnClicked() override;
    void onNxGameMsgBoxResult(int tag, int button) override;

    // --- Boot
    const char* onNxPatcherCheckToBeUpdatedFile(const std::string& /*name*/) override { return "[]"; }
    void onNxPatcherEventPopupClosed(bool) override {}
    void onNxPatcherFirstTimeAppInstall() override {}
    void onNxPatcherDownloadStatus(float percent) override;
    void onNxPatcherPatchComplete() override;
    void getMetaDataFinished(bool ok) override;
    void eventListCallback() override { switchToMain(); }

    // --- Settings
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;
    void onEligibleAllContents(bool eligible) override;

private:
    /// Gives the seconds for which the notice holds the intro back.
    float showAgeNotice();
    void fadeOutLogo(engine::Node& cover);
    void startAnimation();

    void onStart(engine::Node* sender);
    void startPatch();
    void loadAndLogIn(const std::string& gameData);
    void startChat();
    /// Clears a stored nickname that today's rules would refuse.
    void refilteringUserName();
    void switchToMain();

    void onSetting();
    /// Only stores the switch; the chat reads it when it starts.
    void CheckChatImg(engine::Node* dialog, bool on);

    /// Set from the start button until the hand-over to the hub.
    engine::Ref<Spinner> m_spinner;
    /// Whether the start button answers.
    bool m_ready = false;
    /// Set while the host is asked whether the chat may be switched on.
    engine::Ref<engine::Node> m_settingsDialog;
};
