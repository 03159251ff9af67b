/*
 * Sends an invitation to the game through Kakao or by SMS. The invite button either sends at once
 * or first shows a message box that explains the rewards; the box's answer comes back through the
 * message box handler. Both routes meet in `sendInvitation`, which chooses the channel from the
 * number of invitations sent today and from whether Kakao is installed.
 */
#include "platform/PlatformHelper.h"

#include "Classes/state/DataManager.h"
#include "engine/core/UserDefaults.h"
#include "platform/Config.h"
#include "platform/GameActivity.h"
#include "platform/services/NxGameKakaoLink.h"

namespace {

constexpr int kInvitationBoxTag = 9000;
constexpr int kInviteButton = 0;
/// Not the game data's daily limit of rewards.
constexpr int kKakaoInvitationsPerDay = 3;

} // namespace

void PlatformHelper::onInviteBtn() {
    const DataManager* data = DataManager::sharedManager();
    // With no invitations remaining, the box with the reward figures is skipped and the invitation
    // goes out directly.
    if (data->getNumberOfInviteRemaining() <= 0) {
        sendInvitation();
        return;
    }
    const int reward = data->getRewardForSingleInvite();
    const int maximum = data->getNumberOfInviteMaximum();
    const int finalReward = data->getRewardForCompleteInvite();
    // The two texts take different argument lists: the daily limit is passed in the first alone,
    // and `maximum` is passed twice in both. A change to a text's placeholders has to follow this
    // order.
    const std::string message =
        NxGameKakaoLink::sharedInstance()->isInstalled()
            ? localized("msg_invitation_info_kakao_installed", reward, data->getInviteLimitPerDay(), maximum,
                        maximum, finalReward)
            : localized("msg_invitation_info_kakao_not_installed", reward, maximum, maximum, finalReward);
    NxGameMsgBox::sharedInstance()->show(this, kInvitationBoxTag, localized("notice"), message, localized("invite"),
                                         localized("cancel"));
}

void PlatformHelper::onNxGameMsgBoxResult(int tag, int button) {
    // The tag keeps answers to other boxes from sending anything; cancelling does nothing.
    if (tag == kInvitationBoxTag && button == kInviteButton)
        sendInvitation();
}

void PlatformHelper::sendInvitation() {
    // With 2 sent today Kakao is tried first; with 3 the call is short-circuited and SMS is used.
    // SMS also takes over when Kakao is not installed.
    const bool mayUseKakao = DataManager::sharedManager()->getTodayNumberOfInviteSent() < kKakaoInvitationsPerDay;
    if (!mayUseKakao || !sendInvitationWithKakao())
        sendInvitationWithSMS();
}

bool PlatformHelper::sendInvitationWithKakao() {
    NxGameKakaoLink* kakao = NxGameKakaoLink::sharedInstance();
    if (!kakao->isInstalled())
        return false;
    // The link object is shared, so entries from an earlier invitation are cleared before the two
    // are added again.
    kakao->clearMetaDatas();
    kakao->addMetaData("android", "phone", config::kAndroidStoreLink, config::kAndroidSchemeLink);
    kakao->addMetaData("ios", "phone", config::kAppStoreLink, config::kIosSchemeLink);
    kakao->openAppLink(localized("appname"), localized("msg_invitation_kakao"), "", "");
    engine::UserDefaults::shared().setBool("send_invitation", true);
    // True means that Kakao was installed and the link was handed over, not that a message was
    // sent. It keeps `sendInvitation` from falling back to SMS.
    return true;
}

void PlatformHelper::sendInvitationWithSMS() {
    GASendInvitationWithSMS(getLocalizedString("msg_invitaion_sms"));
}
