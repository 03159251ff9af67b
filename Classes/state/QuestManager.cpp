/*
 * Takes quests from offer to payment on one dictionary of records, keyed by quest id. An offer
 * from getRandomQuestID leads to startQuest, achieveTarget counts steps and passes a full count to
 * finishQuest, and gainReward pays. Two flags in each record, "complete" and "received_reward",
 * hold its state, and the list queries filter on them through questsWithout. Changes reach
 * DataManager through store. The quest table has to be set before loadQuestData, or ids that have
 * left it are not dropped.
 */
#include "Classes/state/QuestManager.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "platform/services/NxGameUtils.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>

// Any write may find that the day is over and end quests, so loops run over copies of the ids.

namespace {

constexpr size_t kMaxRunningQuests = 3;

// The fields of a received quest's record that change or are read back.
constexpr const char* kStartTime = "start_time";
constexpr const char* kAchieved = "achieved";
constexpr const char* kRequired = "required";
constexpr const char* kComplete = "complete";
constexpr const char* kRewarded = "received_reward";

// Copies what the quest needs while it runs. The timeout, target and stage are later read from
// this copy, so a change of the game data does not touch them; only the amount is brought up to
// date, by followAmount.
engine::Ref<engine::Dictionary> makeRecord(const engine::Dictionary* row) {
    auto made = tree::newDict();
    engine::Dictionary* record = made;
    tree::setText(record, kStartTime, localTimeNow());
    tree::setInt(record, kAchieved, 0);
    tree::setInt(record, kRequired, tree::getInt(row, "amount"));
    for (const char* key : {"target", "stage"})
        tree::setText(record, key, tree::getText(row, key));
    tree::setBool(record, kComplete, false);
    for (const char* key : {"reward_gold", "reward_exp"})
        tree::setInt(record, key, tree::getInt(row, key));
    tree::setBool(record, kRewarded, false);
    tree::setInt(record, "timeout", tree::getInt(row, "timeout"));
    return made;
}

/// The game data may have changed the amount since the quest was received.
void followAmount(engine::Dictionary* record, const engine::Dictionary* row) {
    const int required = tree::getInt(record, kRequired);
    // The recorded amount is the default, so a missing row or field counts as no change.
    const int amount = tree::getInt(row, "amount", required);
    if (!tree::has(record, kRequired) || tree::getBool(record, kRewarded) || amount == required)
        return;
    tree::setInt(record, kRequired, amount);
    // This works in both directions. With 5 steps done, an amount lowered from 10 to 4 completes
    // the quest; with 10 of 10 done, an amount raised to 12 sets it running again.
    tree::setBool(record, kComplete, tree::has(record, kAchieved) && tree::getInt(record, kAchieved) >= amount);
}

} // namespace

QuestManager* QuestManager::sharedManager() {
    static auto* manager = new QuestManager;
    return manager;
}

engine::Dictionary* QuestManager::recordOf(const std::string& id) const {
    return tree::getDict(m_received, id);
}

void QuestManager::store() {
    DataManager::sharedManager()->updateQuestState(m_received);
}

void QuestManager::loadQuestData(engine::Dictionary* quests) {
    m_received = quests ? engine::Ref<engine::Dictionary>(quests) : tree::newDict();
    for (const std::string& id : tree::keys(m_received)) {
        // A quest that has left the game data could be neither shown nor finished, yet would hold one of the
        // places.
        const engine::Dictionary* row = getQuestInfo(id);
        // Without a quest table a missing row proves nothing, so the record is kept. An id whose
        // value is not a dictionary is removed in either case.
        if (!recordOf(id) || (m_questTable && !row))
            m_received->remove(id);
        else
            followAmount(recordOf(id), row);
    }
    store();
}

void QuestManager::dropReceivedQuests() {
    // A new dictionary replaces the old one, so whoever still holds the old one keeps its
    // contents.
    m_received = tree::newDict();
}

void QuestManager::keepWaitingRewards(engine::Dictionary* quests) {
    for (const std::string& id : tree::keys(quests)) {
        const engine::Dictionary* record = tree::getDict(quests, id);
        if (!tree::getBool(record, kComplete) || tree::getBool(record, kRewarded))
            quests->remove(id);
    }
}

// Keeps the order in which the quests were received. A flag that is missing from a record counts
// as unset.
std::vector<std::string> QuestManager::questsWithout(const char* flag) const {
    std::vector<std::string> ids = tree::keys(m_received);
    std::erase_if(ids, [&](const std::string& id) { return tree::getBool(recordOf(id), flag); });
    return ids;
}

bool QuestManager::canReceiveQuest() const {
    // Complete quests take no place, paid or not: with two running and five complete, there is
    // room for one more.
    return questsWithout(kComplete).size() < kMaxRunningQuests;
}

std::string QuestManager::getRandomQuestID(const std::string& stageKey) const {
    const engine::Dictionary* group = tree::getDict(m_questTable, stageKey);
    const engine::Dictionary* rows = tree::getDict(group, "data");
    if (!rows || !canReceiveQuest())
        return {};

    std::vector<std::string> candidates;
    for (const std::string& id : tree::texts(tree::getArray(group, "order"))) {
        const engine::Dictionary* row = tree::getDict(rows, id);
        // Any record rules a quest out, even a complete or paid one, so it is not offered again
        // while its record lasts.
        if (!row || recordOf(id))
            continue;
        // Such a quest is offered at once, without the discovery roll and ahead of candidates
        // found earlier in the order.
        if (tree::getBool(row, "always_appear"))
            return id;
        candidates.push_back(id);
    }
    // The roll is 1 to 100, so a probability of 30 lets rolls 1 to 30 through, 0 lets none through
    // and 100 lets all through.
    if (DataManager::sharedManager()->getQuestDiscoveryProb(stageKey) < rolls::percent())
        return {};
    return rolls::pick(candidates);
}

void QuestManager::startQuest(const std::string& id) {
    const engine::Dictionary* row = getQuestInfo(id);
    if (!row)
        return;
    // Before the record is made, or a quest accepted just after midnight would end with yesterday's.
    DataManager::sharedManager()->endQuestsOfPastDay();
    // Checked again here because quests may have started or ended since the offer was made.
    if (!canReceiveQuest())
        return;
    const auto record = makeRecord(row);
    m_received->remove(id); // so that a restarted quest goes to the end
    tree::set(m_received, id, record);
    store();
    NxGameWebLog::sharedInstance()->log("quest_start", "quest_id", id);
}

void QuestManager::achieveTarget(const std::string& target) {
    // A quest still running at midnight has ended, and a step after it cannot complete it.
    DataManager::sharedManager()->endQuestsOfPastDay();
    for (const std::string& id : questsWithout(kComplete)) {
        engine::Dictionary* record = recordOf(id);
        // finishQuest stores inside this loop, and that may end quests, so a later id from the
        // copied list can be without a record by now.
        if (!record || tree::getText(record, "target") != target)
            continue;
        const int amount = getRequiredAmount(id);
        // The step is capped at the amount in the quest table. At 4 of 5 the count becomes 5 and
        // the quest finishes; it cannot pass 5.
        const int achieved = std::min(saturate::add(getAchievedAmount(id), 1), amount);
        tree::setInt(record, kAchieved, achieved);
        if (achieved >= amount)
            finishQuest(id);
    }
    // Needed for the counts that went up without finishing a quest, since finishQuest stores only
    // for those that did.
    store();
}

// Completes the quest whatever its count is; achieveTarget checks the count before calling. An id
// without a record is ignored.
void QuestManager::finishQuest(const std::string& id) {
    if (engine::Dictionary* record = recordOf(id)) {
        tree::setBool(record, kComplete, true);
        store();
    }
}

void QuestManager::gainReward(const std::string& id) {
    engine::Dictionary* record = recordOf(id);
    if (!record || tree::getBool(record, kRewarded))
        return;
    // Marked as paid before anything is handed out, so a second call stops at the check above.
    // Setting it complete as well frees the place of a quest that was still running.
    tree::setBool(record, kRewarded, true);
    tree::setBool(record, kComplete, true);

    DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* row = getQuestInfo(id);
    // The sums come from the quest table, not from the copies in the record. A missing row or
    // field reads as 0 and pays nothing.
    if (const int gold = tree::getInt(row, "reward_gold"); gold > 0)
        data->gainGold(gold);
    if (const int exp = tree::getInt(row, "reward_exp"); exp > 0)
        data->gainExp(exp);
    store();
    data->saveUserData(true);
    NxGameWebLog::sharedInstance()->log("quest_complete", "quest_id", id);
}

bool QuestManager::removeExpiredQuest() {
    bool removed = false;
    for (const std::string& id : questsWithout(kComplete)) {
        const engine::Dictionary* record = recordOf(id);
        const int elapsed =
            NxGameUtils::sharedInstance()->getElapsedTimeInSec(tree::getText(record, kStartTime), localTimeNow());
        // The limit itself counts as expired: with a timeout of 3600, a quest goes at 3600 seconds
        // and stays at 3599. Complete quests are not in this list, so a waiting reward does not
        // expire here.
        if (elapsed >= tree::getInt(record, "timeout")) {
            m_received->remove(id);
            removed = true;
        }
    }
    store();
    return removed;
}

std::vector<std::string> QuestManager::getRewardableQuests() const {
    std::vector<std::string> ids = getProcessingQuests();
    // Starting from the unpaid quests, this drops those still running and leaves the complete
    // ones.
    std::erase_if(ids, [this](const std::string& id) { return !tree::getBool(recordOf(id), kComplete); });
    return ids;
}

std::vector<std::string> QuestManager::getProcessingQuests() const {
    return questsWithout(kRewarded);
}

bool QuestManager::hasProcessingQuest() const {
    return !getProcessingQuests().empty();
}

std::vector<std::string> QuestManager::itemQuestsOf(const std::string& stageKey) const {
    std::vector<std::string> ids = questsWithout(kComplete);
    std::erase_if(ids, [&](const std::string& id) {
        const engine::Dictionary* record = recordOf(id);
        // Egg quests are left out because their target is not an item that could be found.
        return tree::getText(record, "stage") != stageKey || isEggTarget(tree::getText(record, "target"));
    });
    return ids;
}

bool QuestManager::hasItemCollectingQuest(const std::string& stageKey) const {
    return !itemQuestsOf(stageKey).empty();
}

std::string QuestManager::getItemCollectingQuestInProcess(const std::string& stageKey) const {
    return rolls::pick(itemQuestsOf(stageKey));
}

int QuestManager::getAchievedAmount(const std::string& id) const {
    return tree::getInt(recordOf(id), kAchieved);
}
