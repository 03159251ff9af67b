/*
 * Boots the game from the start button to the hub as a chain of callbacks. The finished patch
 * supplies the game data, the login follows, its answer asks for the event list, and that answer
 * switches to the hub. The chat is started alongside the login. m_spinner doubles as the mark of a
 * running boot: once it is null, late answers are ignored.
 */
#include "Classes/title/IntroLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/SettingsDialog.h"
#include "chat/ChatRealm.h"
#include "chat/NxChatManager.h"
#include "engine/core/UserDefaults.h"
#include "framework/StringUtil.h"
#include "platform/AdmobManager.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"
#include "platform/SoundManager.h"

namespace {

constexpr int kSpinnerZ = 0;

} // namespace

void IntroLayer::onStart(engine::Node* sender) {
    if (!m_ready)
        return;
    m_spinner = Spinner::showOn(this, kSpinnerZ);
    // Disabled so that a second press cannot start another patch; m_ready stays true and would let
    // it through.
    if (auto* button = dynamic_cast<engine::MenuItem*>(sender))
        button->setEnabled(false);
    startPatch();
}

void IntroLayer::startPatch() {
    const PlatformHelper* helper = PlatformHelper::sharedHelper();
    NxGamePatcher::sharedInstance()->initPatcher(helper->getCmsId(), helper->getAppId());
}

void IntroLayer::onNxPatcherDownloadStatus(float percent) {
    if (m_spinner)
        m_spinner->setPercent(percent);
}

void IntroLayer::onNxPatcherPatchComplete() {
    NxGamePatcher* patcher = NxGamePatcher::sharedInstance();
    patcher->showEvents();
    // Comes before startChat, which takes the channel and user limits and the fade time from the
    // DataManager that this fills.
    loadAndLogIn(patcher->getListConfig());
    engine::UserDefaults::shared().setBool("go_review", false);
    startChat();
}

void IntroLayer::loadAndLogIn(const std::string& gameData) {
    DataManager* data = DataManager::sharedManager();
    PlatformHelper* helper = PlatformHelper::sharedHelper();
    // Without usable game data the boot ends here: no login is requested, and the player is told
    // to restart.
    if (gameData.empty() || !data->parseGameDataFromJSON(gameData))
        return helper->showMessegeBox("Message", "Unknown Error. Please, restart.");
    // A damaged record is only reported; the login goes ahead all the same.
    if (!data->loadUserData())
        helper->showMessegeBox(localized("notice"), localized("str.title.record.damaged"));
    // Set before the registration, so that the login's answer finds its receiver.
    PlayerAPIManager::sharedManager()->setDelegate(this);
    PlayerAPIManager::sharedManager()->registerToRealm(PlayerAPIManager::kRealm);
}

void IntroLayer::startChat() {
    const DataManager* data = DataManager::sharedManager();
    const bool chatOn = engine::UserDefaults::shared().getBool(settingsDialog::kChatOnKey, true);
    NxChatManager::Initialize(data->getMaxChannel(), data->getMaxUser(), kChatAppName, chatRegion(),
                              data->messageFadeTime());
    data->LoadChatUserInfo(NxChatManager::GetUserInfo());
    // The stored user must be loaded first, and the name checked before Connect can use it. The
    // check runs even when the chat is switched off.
    refilteringUserName();
    NxChatManager::ChatOn(chatOn);
    if (NxChatManager::IsChatOn())
        NxChatManager::Connect();
}

void IntroLayer::refilteringUserName() {
    UserInfo& user = NxChatManager::GetUserInfo();
    const std::string trimmed = StringUtil::TrimString(user.name, " \t\r\n");
    // Trimming can only shorten, so comparing sizes is enough: " Bo " has 4 bytes against 2, and
    // the shorter name is stored and saved.
    if (trimmed.size() < user.name.size()) {
        NxChatManager::UpdateUserName(trimmed);
        DataManager::sharedManager()->saveUserData(true);
    }
    // The chat gets its forbidden words at its first connection, which follows this check: a forbidden stored name
    // stays at the first boot of a run, and goes at a later one, after a logout.
    if (StringUtil::GetStringCount(trimmed) <= 1 || NxChatManager::GetSlangList().FindSlang(user.name)) {
        user.name.clear();
        user.identifier = 0;
        DataManager::sharedManager()->saveUserData(true);
    }
}

// The result is ignored: a failed login leads on to the event list and the hub just like a
// successful one.
void IntroLayer::getMetaDataFinished(bool /*ok*/) {
    if (!m_spinner)
        return;
    DataManager* data = DataManager::sharedManager();
    data->checkStaminaCharged();
    data->checkItemRecharged();
    data->loadReceivedQuest();
    SoundManager::sharedManager()->prepareAllSound();
    PlatformHelper::sharedHelper()->addLocalpush();
    AdmobManager::sharedManager()->showAd("banner");
    PlayerAPIManager::sharedManager()->getEventList();
}

void IntroLayer::switchToMain() {
    // A login can be answered twice, and then so is the event list.
    if (!m_spinner)
        return;
    m_spinner->stop();
    // Cleared before the scene change, so that a repeated answer stops at the check above and does
    // not open the hub twice.
    m_spinner = nullptr;
    screens::go(screens::mapScene);
}
