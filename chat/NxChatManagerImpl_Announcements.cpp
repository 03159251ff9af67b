/*
 * Tells the other players about the user's feats, and the user alone about an opened stage. Feats
 * are put into a localized sentence and sent through `SendSystemMessage`, which first has the
 * connection checked; an unknown monster or an empty dungeon name sends nothing. The opening comes
 * from a timed check and goes into the local window through `PushLocalLine`.
 */
#include "Classes/state/DataManager.h"
#include "Classes/state/Monster.h"
#include "Classes/state/OpeningHours.h"
#include "chat/NxChatManager.h"
#include "chat/NxChatManagerImpl.h"
#include "platform/PlatformHelper.h"

namespace {
constexpr const char* kZombieRoadStage = "stage8";

const Monster* monster(const std::string& key) {
    return DataManager::sharedManager()->getMonsterInfo(key);
}
} // namespace

void NxChatManagerImpl::SendSystemMessage(const std::string& text) {
    // A player who switched the chat off, or may not use it, must not show up in it.
    if (!m_compo || !IsChatOn())
        return;
    VerifyingConnection();
    m_compo->SendSystemMessage(userInfo, text);
}

void NxChatManagerImpl::ChatGainMonster(const std::string& key) {
    const Monster* caught = monster(key);
    // Any grade with an R or an L in it counts: "SR" is announced, "N" is not.
    if (caught && caught->getGrade().find_first_of("RL") != std::string::npos)
        SendSystemMessage(localized("str.chat.announce.gain.monster", userInfo.name, caught->getName()));
}

void NxChatManagerImpl::ChatEvolutionMonster(const std::string& fromKey, const std::string& toKey) {
    const Monster *from = monster(fromKey), *to = monster(toKey);
    if (from && to)
        SendSystemMessage(
            localized("str.chat.announce.evo.monster", userInfo.name, from->getName(), to->getName()));
}

void NxChatManagerImpl::ChatMaxLevelMonster(const std::string& key) {
    if (const Monster* raised = monster(key))
        SendSystemMessage(localized("str.chat.announce.max.monster", userInfo.name, raised->getName()));
}

void NxChatManagerImpl::ChatClearDungeon(const std::string& name) {
    if (!name.empty())
        SendSystemMessage(localized("str.chat.announce.clear.dungeon", userInfo.name, name));
}

void NxChatManagerImpl::ChatOpenZombieRoad(const std::string& timeText) {
    // The pattern's escapes are turned before the time goes in, so the time's text stays as given.
    PushLocalLine(
        ChatItem::kSystem,
        strutil::format(NxChatManager::LocalizedMultiline("str.chat.announce.open.zombieroad"), timeText));
}

void NxChatManagerImpl::CheckOpenZombieRoad(float) {
    if (!IsSocketOpened())
        return;
    const auto hours = OpeningHours::ofStage(DataManager::sharedManager()->getStageData(kZombieRoadStage));
    if (!hours)
        return;
    // Cleared outside the hours, so that each opening is announced anew: the first check inside
    // finds the flag clear and announces, the next finds it set and stays silent.
    if (!hours->admits(PlatformHelper::sharedHelper()->getCurrentHour()))
        clearFlag(kZombieRoadAnnounced);
    else if (!setFlag(kZombieRoadAnnounced))
        ChatOpenZombieRoad(OpeningHours::hourText(hours->close));
}
