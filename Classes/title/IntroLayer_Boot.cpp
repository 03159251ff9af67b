#include "Classes/title/IntroLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/SettingsDialog.h"
// CHAT #include "chat/NxChatManager.h"
#include "engine/core/UserDefaults.h"
#include "framework/KeloUtil.h"
#include "framework/StringUtil.h"
#include "platform/AdmobManager.h"
#include "platform/PlatformHelper.h"
#include "platform/PlayerAPIManager.h"
#include "platform/SoundManager.h"

namespace {

constexpr int kSpinnerZ = 0;
[[maybe_unused]] constexpr const char* kChatAppName = "voderuzadevuva";

} // namespace

void IntroLayer::onStart(engine::Node* sender) {
    if (!m_ready)
        return;
    m_spinner = Spinner::showOn(this, kSpinnerZ);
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
    loadAndLogIn(patcher->getListConfig());
    engine::UserDefaults::shared().setBool("go_review", false);
    startChat();
}

void IntroLayer::loadAndLogIn(const std::string& gameData) {
    DataManager* data = DataManager::sharedManager();
    PlatformHelper* helper = PlatformHelper::sharedHelper();
    if (gameData.empty() || !data->parseGameDataFromJSON(gameData))
        return helper->showMessegeBox("Message", "Unknown Error. Please, restart.");
    if (!data->loadUserData())
        helper->showMessegeBox(localized("notice"), localized("str.title.record.damaged"));
    PlayerAPIManager::sharedManager()->setDelegate(this);
    PlayerAPIManager::sharedManager()->registerToRealm(PlayerAPIManager::kRealm);
}

void IntroLayer::startChat() {
    // CHAT const DataManager* data = DataManager::sharedManager();
    // CHAT const char* region = KeloUtil::getCurrentLanguageCode() == "ko" ? "korea" : "others";
    // CHAT const bool chatOn = engine::UserDefaults::shared().getBool(settingsDialog::kChatOnKey, true);
    // CHAT NxChatManager::Initialize(data->getMaxChannel(), data->getMaxUser(), kChatAppName, region,
    // data->messageFadeTime()); CHAT data->LoadChatUserInfo(NxChatManager::GetUserInfo()); CHAT
    // refilteringUserName(); CHAT NxChatManager::ChatOn(chatOn); CHAT if (NxChatManager::IsChatOn()) CHAT
    // NxChatManager::Connect();
}

void IntroLayer::refilteringUserName() {
    // CHAT UserInfo& user = NxChatManager::GetUserInfo();
    // CHAT const std::string trimmed = StringUtil::TrimString(user.name, " \t\r\n");
    // CHAT if (trimmed.size() < user.name.size()) {
    // CHAT     NxChatManager::UpdateUserName(trimmed);
    // CHAT     DataManager::sharedManager()->saveUserData(true);
    // CHAT }
    // CHAT if (StringUtil::GetStringCount(trimmed) <= 1 || NxChatManager::GetSlangList().FindSlang(user.name)) {
    // CHAT     user.name.clear();
    // CHAT     user.identifier = 0;
    // CHAT     DataManager::sharedManager()->saveUserData(true);
    // CHAT }
}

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
    m_spinner = nullptr;
    screens::go(screens::mapScene);
}
