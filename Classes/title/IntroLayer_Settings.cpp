/*
 * Runs the settings popup of the title screen. Opening it fills in the player's name, the chat
 * switch and the terms button, and holds m_ready false until the popup closes. Turning chat off
 * takes effect at once, but turning it on goes through the platform's eligibility check, whose
 * answer comes back to onEligibleAllContents. m_settingsDialog carries the dialog from the click
 * to that answer.
 */
#include "Classes/title/IntroLayer.h"

#include "Classes/widgets/SettingsDialog.h"
#include "engine/core/UserDefaults.h"
#include "framework/KeloUtil.h"
#include "platform/Config.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameIServiceAPI.h"
#include "platform/services/NxGameUtils.h"

using namespace settingsDialog;

namespace {

constexpr Popup kSettings{.tag = 2004, .blockerTag = 2005};
constexpr float kTermsFontSize = 80, kTermsScale = 0.33f, kTermsScaleKoJa = 0.6f;

void showPlayerName(engine::Node* dialog) {
    if (auto* label = nodes::find<engine::Label>(dialog, kPlayerName)) {
        const std::string name = NxGameIServiceAPI::getPlayerName();
        label->setText("PN : " + name);
        // Without a name the label would read just "PN : ", so it is hidden.
        label->setVisible(!name.empty());
    }
}

void showTermsButton(engine::Node* dialog) {
    nodes::show(nodes::find(dialog, kTerms), true);
    if (auto* label = nodes::find<engine::Label>(dialog, kTermsLabel)) {
        const std::string language = KeloUtil::getCurrentLanguageCode();
        label->setFont(PlatformHelper::sharedHelper()->fontName);
        label->setFontSize(kTermsFontSize);
        label->setText(localized("terms"));
        // Korean and Japanese are drawn larger: 80 * 0.6 gives 48 points, against 26.4 for the
        // other languages.
        label->setScale(language == "ko" || language == "ja" ? kTermsScaleKoJa : kTermsScale);
    }
}

void openTermsPage() {
    const std::string suffix = KeloUtil::getCurrentLanguageCode() == "ko" ? "" : "_en";
    NxGameUtils::sharedInstance()->openWebPage(config::kTermsUrl + suffix);
}

} // namespace

void IntroLayer::onSetting() {
    Dialog* dialog = settingsDialog::open(this, kSettings, this);
    if (!dialog)
        return;
    // Cleared only once a dialog exists, since onDialogClose is what sets it again; a failed open
    // must not leave it false.
    m_ready = false;
    showPlayerName(dialog);
    CheckChatImg(dialog, engine::UserDefaults::shared().getBool(kChatOnKey));
    showTermsButton(dialog);
}

void IntroLayer::CheckChatImg(engine::Node* dialog, bool on) {
    setChatSwitch(dialog, on);
}

void IntroLayer::onDialogClicked(engine::Node* dialog, int tag) {
    if (tag == kTerms) {
        openTermsPage();
    } else if (tag == kChat && engine::UserDefaults::shared().getBool(kChatOnKey, true)) {
        CheckChatImg(dialog, false);
    } else if (tag == kChat) {
        // The answer brings no dialog with it, so the dialog and the delegate are set before the
        // check starts.
        m_settingsDialog = dialog;
        PlatformHelper::sharedHelper()->setDelegate(this);
        PlatformHelper::sharedHelper()->checkEligibleAllContents();
    }
    // Reached for every tag, also after one of the cases above has acted.
    handleButton(dialog, tag);
}

void IntroLayer::onEligibleAllContents(bool eligible) {
    if (eligible)
        CheckChatImg(m_settingsDialog, true);
    else
        refuseChat();
}

void IntroLayer::onDialogClose(engine::Node* /*dialog*/) {
    kSettings.close(this);
    m_settingsDialog = nullptr;
    m_ready = true;
}
