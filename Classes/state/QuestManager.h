#pragma once

#include "Classes/state/DataTree.h"

/// The errands that monsters give during exploration, from the offer to the reward. Every change is stored at once.
/// A quest is running until it is complete; it then waits for its reward. A new day ends every quest but those
/// whose reward is waiting, so that no reward earned is lost.
class QuestManager : public engine::Object {
public:
    static QuestManager* sharedManager();

    virtual engine::Dictionary* getQuestInfoDict() const { return m_questTable; }
    virtual void setQuestInfoDict(engine::Dictionary* table);
    virtual engine::Dictionary* getQuestMentionDict() const { return m_mentionTable; }
    virtual void setQuestMentionDict(engine::Dictionary* table);

    /// Quest id to its record, in the order received.
    engine::Dictionary* getReceivedQuests() const { return m_received; }
    /// Takes these as the received quests and brings them up to date with the quest table.
    void loadQuestData(engine::Dictionary* quests);
    /// Forgets the received quests without storing anything.
    void dropReceivedQuests();
    /// Of these quest records, keeps only the complete ones whose reward is waiting: what a new day leaves.
    static void keepWaitingRewards(engine::Dictionary* quests);

    bool canReceiveQuest() const;
    /// Rolls for an offer; the empty text when there is none.
    std::string getRandomQuestID(const std::string& stageKey) const;
    void startQuest(const std::string& id);
    /// One step for every running quest that counts this item or egg.
    void achieveTarget(const std::string& target);
    void finishQuest(const std::string& id);
    /// Pays the reward, once. Saves the player record with upload.
    void gainReward(const std::string& id);
    bool removeExpiredQuest();

    /// Complete quests whose reward is waiting.
    std::vector<std::string> getRewardableQuests() const;
    /// Those, and the running ones.
    std::vector<std::string> getProcessingQuests() const;
    bool hasProcessingQuest() const;
    bool hasItemCollectingQuest(const std::string& stageKey) const;
    /// One of the stage's running item quests at random, or the empty text.
    std::string getItemCollectingQuestInProcess(const std::string& stageKey) const;

    engine::Dictionary* getQuestInfo(const std::string& id) const;
    std::string getTargetID(const std::string& id) const;
    int getRequiredAmount(const std::string& id) const;
    int getAchievedAmount(const std::string& id) const;
    std::string getMonsterID(const std::string& id) const;
    /// Two lines: the stage, then the task.
    std::string getQuestTitle(const std::string& id) const;
    std::string getQuestText(const std::string& id) const;

private:
    QuestManager() = default;

    static bool isEggTarget(const std::string& target);
    engine::Dictionary* recordOf(const std::string& id) const;
    /// The ids of the received quests whose record has this flag unset.
    std::vector<std::string> questsWithout(const char* flag) const;
    std::vector<std::string> itemQuestsOf(const std::string& stageKey) const;
    void store();

    engine::Ref<engine::Dictionary> m_questTable;
    engine::Ref<engine::Dictionary> m_mentionTable;
    engine::Ref<engine::Dictionary> m_received = tree::newDict();
};
