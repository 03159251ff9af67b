#pragma once

#include "framework/strutil.h"
#include "platform/PlatformHelperDelegate.h"
#include "platform/TextTable.h"
#include "platform/services/NxGameMsgBox.h"

#include <functional>
#include <optional>
#include <string>

/// What every screen needs of the platform: display texts, the clock, notifications, the game service, invitations.
class PlatformHelper : public NxGameMsgBoxHandler {
public:
    static PlatformHelper* sharedHelper();

    void setDelegate(PlatformHelperDelegate* delegate) { m_delegate = delegate; }
    PlatformHelperDelegate* getDelegate() const { return m_delegate.get(); }

    /// The display text in the device language, valid for the rest of the run; `key` itself when there is none.
    const char* getLocalizedString(const char* key);
    std::string getLocalizedString(const std::string& key) { return getLocalizedString(key.c_str()); }
    /// The forbidden words by id.
    const TextTable& getForbiddenStringTable();

    /// Seconds since 1970, with microseconds.
    double getTimeRef() const;
    /// 0 is Sunday.
    int getCurrentWeekday() const;
    int getCurrentHour() const;
    bool isNight() const;
    /// The host's local-time text of tomorrow at 18:00; empty when the host cannot be reached.
    std::string getNextItemRechargeTime() const;
    bool checkItemRecharged(const std::string& rechargeTime) const;
    /// Replaces all local notifications by one at 18:00 on each of the next seven days.
    void addLocalpush();

    std::string getAppId() const;
    std::string getCmsId() const;
    void showGameCenter();
    void setAchievement(const std::string& id, const std::string& type, int progress, int target);
    void setGameCenterScore(int score);
    void setCollectedMonsterCount(int count);

    void openAppStoreLink(const std::string& appId, const std::string& urlScheme);
    bool checkAppInstalled(const std::string& appId, const std::string& urlScheme);
    void jumpToApp(const std::string& appId, const std::string& urlScheme);

    /// A host message box with the one button "ok".
    void showMessegeBox(const std::string& title, const std::string& message);
    /// Shows nothing on this platform, and answers 1 at once.
    void showAlertView(const std::string& title, const std::string& message, const std::string& firstLabel,
                       const std::string& secondLabel, const std::function<void(int)>& onResult);

    /// This platform has no consent popup, so the delegate hears at once that it closed.
    void showATTPopup();
    void onShowATTPopup();
    /// The answer comes later, through `onEligibleAllContents`.
    void checkEligibleAllContents();
    void onEligibleAllContents(bool eligible);

    /// Takes the player record that the host kept from an earlier version.
    void migrateData();

    void onInviteBtn();
    /// False when Kakao is not installed.
    bool sendInvitationWithKakao();
    void sendInvitationWithSMS();
    void onNxGameMsgBoxResult(int tag, int button) override;

    // This platform has none of these.
    void vibrateDevice() {}
    void reportCPA(int /*level*/) {}
    void setADBannerVisible(bool /*visible*/) {}

    /// The font of labels that are made in code.
    std::string fontName = "Arial-BoldMT";

private:
    PlatformHelper() = default;
    void sendInvitation();

    HandlerSlot<PlatformHelperDelegate> m_delegate;
    std::optional<TextTable> m_displayTexts;
    TextTable m_forbiddenWords;
};

/// The display text of a key; with arguments, that text formatted with them.
template <class... Args>
std::string localized(const std::string& key, const Args&... args) {
    std::string text = PlatformHelper::sharedHelper()->getLocalizedString(key);
    if constexpr (sizeof...(Args) > 0)
        return strutil::format(text, args...);
    return text;
}
