#include "Classes/state/DataManager.h"

#include "Classes/state/JsonConverter.h"
#include "Classes/state/QuestManager.h"
#include "engine/core/UserDefaults.h"
#include "platform/services/NxGameUtils.h"

namespace {

constexpr const char* kQuestInfoDefault = "quest_info";
/// Set from a reset until the player has been told. It is stored, since the reset mostly happens at start-up and
/// the player may well quit before exploring.
constexpr const char* kResetNoticeDefault = "quest_reset_notice";
constexpr const char* kDate = "date";
constexpr const char* kQuests = "quest";

std::string today() {
    return localTimeNow().substr(0, 8);
}

engine::Ref<engine::Dictionary> readStored() {
    return JsonConverter::sharedConverter()->dictionaryFrom(
        engine::UserDefaults::shared().getString(kQuestInfoDefault, ""));
}

void writeStored(const engine::Dictionary* stored) {
    engine::UserDefaults::shared().setString(kQuestInfoDefault, JsonConverter::sharedConverter()->strFrom(stored));
}

} // namespace

void DataManager::loadReceivedQuest() {
    const auto stored = readStored();
    if (engine::Dictionary* quests = tree::getDict(stored, kQuests))
        QuestManager::sharedManager()->loadQuestData(quests);
}

void DataManager::updateQuestState(engine::Dictionary* receivedQuests) {
    // A new day first ends yesterday's quests, those held included, so what is written is what the day leaves
    // of them as they stand now. Those held are taken again after it, in case the day replaced them, and what is
    // written is kept alive here, whoever else lets go of it.
    QuestManager* manager = QuestManager::sharedManager();
    const bool held = receivedQuests == manager->getReceivedQuests();
    engine::Ref<engine::Dictionary> written = receivedQuests;
    endQuestsOfPastDay();
    if (held)
        written = manager->getReceivedQuests();
    const auto stored = readStored();
    tree::setText(stored, kDate, today());
    tree::set(stored, kQuests, written);
    writeStored(stored);
}

bool DataManager::endQuestsOfPastDay() {
    const auto stored = readStored();
    const std::string date = today();
    if (tree::getText(stored, kDate, date) == date)
        return false;
    // The stored ones too, since before the start-up load they are not yet those held.
    if (engine::Dictionary* quests = tree::getDict(stored, kQuests))
        QuestManager::keepWaitingRewards(quests);
    else
        stored->remove(kQuests);
    tree::setText(stored, kDate, date);
    engine::UserDefaults::shared().setBool(kResetNoticeDefault, true);
    writeStored(stored);
    QuestManager::keepWaitingRewards(QuestManager::sharedManager()->getReceivedQuests());
    return true;
}

bool DataManager::checkQuestDailyReset() {
    endQuestsOfPastDay();
    if (!engine::UserDefaults::shared().getBool(kResetNoticeDefault, false))
        return false;
    engine::UserDefaults::shared().setBool(kResetNoticeDefault, false);
    return true;
}
