/*
 * Gives the game one object for localized texts, links to other apps, message boxes and the
 * activity's services. Score, achievement and id calls pass straight to the GA functions, and app
 * links go through NxGameAppLaunch. Text tables are read from files when first needed. Answers
 * meant for a screen, such as eligibility, go out through the delegate.
 */
#include "platform/PlatformHelper.h"

#include "Classes/state/DataManager.h"
#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "framework/KeloUtil.h"
#include "platform/GameActivity.h"
#include "platform/services/NxGameAppLaunch.h"

namespace {

constexpr const char* kDisplayTextFile = "game-quimbodungeon-string.tsv";
constexpr const char* kForbiddenWordFile = "game-quimbodungeon-forbidden_string.tsv";
constexpr const char* kStore = "googlemarket";

TextTable readTable(const char* file) {
    // A file that cannot be read is parsed as an empty text. The language is picked when the table
    // is read, not at each lookup.
    return parseTextTable(engine::files::read(file).value_or(""), KeloUtil::getCurrentLanguageCode());
}

NxGameAppLaunch::AppLaunchInfo launchInfo(const std::string& appId, const std::string& urlScheme) {
    // The app id serves as the store's id as well.
    return {.store = kStore, .appId = appId, .urlScheme = urlScheme, .storeAppId = appId};
}

} // namespace

PlatformHelper* PlatformHelper::sharedHelper() {
    static auto* const instance = new PlatformHelper;
    return instance;
}

const char* PlatformHelper::getLocalizedString(const char* key) {
    // The conversion to display text runs over the whole table once, right after loading, so a
    // lookup only has to search.
    if (!m_displayTexts) {
        m_displayTexts = readTable(kDisplayTextFile);
        for (auto& entry : *m_displayTexts)
            entry.second = toDisplayText(entry.second);
    }
    // Null is not searched for and comes back as null. A key without an entry comes back itself,
    // so that result lives only as long as the caller's text; a found text belongs to the table.
    const auto entry = key ? m_displayTexts->find(key) : m_displayTexts->end();
    return entry == m_displayTexts->end() ? key : entry->second.c_str();
}

const TextTable& PlatformHelper::getForbiddenStringTable() {
    if (m_forbiddenWords.empty())
        m_forbiddenWords = readTable(kForbiddenWordFile);
    return m_forbiddenWords;
}

std::string PlatformHelper::getAppId() const {
    return GAGetAppId();
}

std::string PlatformHelper::getCmsId() const {
    return GAGetCmsId();
}

void PlatformHelper::showGameCenter() {
    GAShowGameCenter();
}

void PlatformHelper::setAchievement(const std::string& id, const std::string& type, int progress, int target) {
    GASetAchievement(id.c_str(), type.c_str(), progress, target);
}

void PlatformHelper::setGameCenterScore(int score) {
    GASetGameCenterScore(score);
}

void PlatformHelper::setCollectedMonsterCount(int count) {
    GASetCollectedMonsterCount(count);
}

void PlatformHelper::openAppStoreLink(const std::string& appId, const std::string& urlScheme) {
    NxGameAppLaunch::sharedInstance()->installApp(launchInfo(appId, urlScheme));
}

bool PlatformHelper::checkAppInstalled(const std::string& appId, const std::string& urlScheme) {
    return NxGameAppLaunch::sharedInstance()->isInstalled(launchInfo(appId, urlScheme));
}

void PlatformHelper::jumpToApp(const std::string& appId, const std::string& urlScheme) {
    NxGameAppLaunch::sharedInstance()->runApp(launchInfo(appId, urlScheme));
}

void PlatformHelper::showMessegeBox(const std::string& title, const std::string& message) {
    // If the table has no entry for "ok", the box gets the key itself as its text.
    NxGameMsgBox::sharedInstance()->show(nullptr, 0, title, message, getLocalizedString("ok"));
}

void PlatformHelper::showAlertView(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::function<void(int)>& onResult) {
    // Nothing is shown and the texts go unused: the callback gets 1 before this method returns, so
    // a caller must have its state ready beforehand. An empty function would throw if called.
    if (onResult)
        onResult(1);
}

void PlatformHelper::showATTPopup() {
    // No popup opens here; the delegate hears of the closing within this same call.
    onShowATTPopup();
}

void PlatformHelper::onShowATTPopup() {
    m_delegate.notify(&PlatformHelperDelegate::onCloseATTPopup);
}

void PlatformHelper::checkEligibleAllContents() {
    GACheckEligibleAllContents();
}

void PlatformHelper::onEligibleAllContents(bool eligible) {
    // The delegate may have been destroyed while the host was answering; notify then does nothing.
    m_delegate.notify(&PlatformHelperDelegate::onEligibleAllContents, eligible);
}

void PlatformHelper::migrateData() {
    // Loading the empty text, which an unreachable host gives too, would save a fresh record over the player's.
    if (const std::string record = GAMigrateData(); !record.empty())
        DataManager::sharedManager()->loadUserData(record);
    // Comes after the load, so a run cut short while loading does not set the flag.
    engine::UserDefaults::shared().setBool("data_migrated", true);
}
