#pragma once

#include "Classes/state/DataTree.h"
#include "Classes/state/DungeonMonster.h"
#include "Classes/state/Item.h"
#include "Classes/state/Monster.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

class ChatLink;
struct UserInfo;

/// The one game-state object: the game data, the player record and the rules that change it. Each section below
/// is one DataManager_<Topic>.cpp.
///
/// Mutators change memory only, unless marked as saving; the caller saves once after its changes. A row, list or
/// record that is returned by pointer belongs to the manager and is null when absent (`tree::` reads take null).
/// Anything missing or mistyped in the data reads as a neutral value.
class DataManager : public engine::Object {
public:
    static constexpr const char* kDaggerItemId = "i18";
    static constexpr int kFeedingsPerLevel = 5;
    static constexpr int kStaminaPeriod = 300; ///< Seconds to a stamina point.

    static DataManager* sharedManager();
    static std::string stageKey(int number) { return "stage" + std::to_string(number); }
    static std::string dungeonKey(int number) { return "dungeon" + std::to_string(number); }

    /// Not owned; null unlinks the chat.
    void setChatLink(ChatLink* link) { m_chat = link; }

    // ---- What is being played. Never saved.
    virtual int getSelectedStage() const { return m_selectedStage; }
    /// Also clears the dungeon-selected flag.
    virtual void setSelectedStage(int number);
    virtual std::string getSelectedStep() const { return m_selectedStep; }
    virtual void setSelectedStep(const std::string& step) { m_selectedStep = step; }
    virtual int getSelectedDungeon() const { return m_selectedDungeon; }
    /// Also sets the dungeon-selected flag.
    virtual void setSelectedDungeon(int number);
    virtual bool getIsdungeonSelected() const { return m_isDungeonSelected; }
    virtual void setIsdungeonSelected(bool selected) { m_isDungeonSelected = selected; }
    virtual int getDungeonPhase() const { return m_dungeonPhase; }
    virtual void setDungeonPhase(int phase) { m_dungeonPhase = phase; }
    virtual int getStagePhase() const { return m_stagePhase; }
    virtual void setStagePhase(int phase) { m_stagePhase = phase; }
    virtual float getElapsedTime() const { return m_elapsedTime; }
    virtual void setElapsedTime(float seconds) { m_elapsedTime = seconds; }

    /// Makes the collection open the detail view of `detailMonsterId` when it is next entered.
    bool showDetailOnEnter = false;
    std::string detailMonsterId;
    /// The account was linked to Facebook in this run.
    bool facebookLinked = false;

    // ---- GameData
    /// False, with everything left as it was, when the text is not a JSON object. A new load replaces all rows and
    /// records.
    bool parseGameDataFromJSON(const std::string& text);
    Monster* getMonsterInfo(const std::string& uid) const;
    /// By the hash of the uid, which is the chat's avatar number.
    Monster* getMonsterByUid(uint32_t hash) const;
    DungeonMonster* getDungeonMonsterInfo(const std::string& uid) const;
    Item* getItemInfo(const std::string& id) const;
    int getNumberOfTotalMonster() const;
    int getNumberOfTotalItem() const;
    engine::Array* getMonsterOrder() const;
    engine::Array* getItemOrder() const;
    engine::Dictionary* getCashItemInfo(const std::string& productId) const;
    engine::Dictionary* getAllCashItemInfo() const { return m_cashInfoDict; }
    std::string getCashItemPrice(const std::string& productId) const;
    int getEggHp(const std::string& eggId) const;
    /// The hatch draw; the empty text when it yields no monster.
    std::string getRandomMonsterFromEgg(const std::string& eggId) const;
    engine::Size getScaleSize(const std::string& uid, int level) const;
    /// A message drawn at random, or the given one, with the leader's name filled in.
    std::string getLocalpushMessage() const;
    std::string getLocalpushMessage(const std::string& id) const;

    // ---- Stages. A walk's values come from the selected dungeon's row when there is one, else the stage's.
    engine::Dictionary* getStageData(const std::string& stageKey) const;
    engine::Dictionary* getStageDataForCurrentStage() const;
    int getNumberOfTotalStage() const;
    bool isStageOpen(const std::string& stageKey) const;
    std::string getStageName(const std::string& stageKey) const;
    engine::Array* getMonsterOrder(const std::string& stageKey) const;
    int getStaminaForSearch() const;
    int getAmountOfGoldFromSearch() const;
    int getAmountOfExpFromSearch() const;
    int getAmountOfFoodFromSearch() const;
    /// In a dungeon, the chance of meeting the enemy.
    int getProbabilityOfFindingEgg() const;
    int getProbabilityOfFindingFood() const;
    int getProbabilityOfFindingRareEgg() const;
    std::string getEggIDForCurrentStage() const;
    std::string getRareEggIDForCurrentStage() const;
    int getQuestDiscoveryProb(const std::string& stageKey) const;

    // ---- Dungeons
    engine::Dictionary* getDungeonData(const std::string& dungeonKey) const;
    engine::Dictionary* getDungeonDataForCurrentDungeon() const;
    /// The dungeon's number; 0 when it is not listed.
    int getDungeonIndex(const std::string& dungeonKey) const;
    int getMinLvForDungeon() const;
    std::string getEnemyIDForCurrentDungeon() const;
    /// Whoever is not among the selected dungeon's regular enemies.
    bool isBoss(const std::string& uid) const;
    /// -1 for an unknown enemy.
    int getEnemyHp(const std::string& uid) const;
    /// The keys of the dungeons that may be entered at this hour.
    std::vector<std::string> getAvailableDungeonList() const;
    bool didCleareDungeon(const std::string& uid) const;
    void dungeonCleared();
    /// Web-logs the event with the selected dungeon and the player's level.
    void logDungeonEvent(const char* event) const;

    // ---- Settings
    float getFeverIncresePerTap() const;
    float getFeverIncresePerFastTap() const;
    float getFeverDecreaseOnTime() const;
    float getFeverDuration() const;
    float getFeverMaxValue() const;
    int getShareReward() const;
    int getStaminaCostPerLevel() const;
    int getAmountOfDailyRecharge() const;
    int getInterstitalAdCount() const;
    int getInterstitalAdUserMinLevel() const;
    bool isLocalpushEnabled() const;
    bool getIsLevel100EventEnabled() const;
    int getMaxChannel() const;
    int getMaxUser() const;
    double messageFadeTime() const;
    std::string getSystemMessageColor() const;
    std::string getUserMessageColor(int grade) const;
    int getProhibitRepeatSayingCount() const;

    // ---- Persistence
    /// Loads the stored record, or makes a fresh one. False when the stored text was damaged: it is then kept under
    /// the property "userdata_damaged" and play goes on from a fresh record; the caller tells the player.
    bool loadUserData();
    /// The empty text makes and saves a fresh record. False, with nothing changed, when it is no JSON object.
    bool loadUserData(const std::string& text);
    /// Installs the most advanced of the stored record, the old "userdata_*.dat" files and the text, if not empty.
    bool loadLastestUserData(const std::string& text);
    void saveUserData(bool upload);
    /// Null before the first load.
    engine::Dictionary* getUserData() const { return m_userData; }
    void setUserData(engine::Dictionary* record);
    void saveChatData();
    bool LoadChatUserInfo(UserInfo& user) const;

    // ---- Record
    int getUserLevel() const;
    int getUserExp() const;
    int getUserGold() const;
    int getUserFood() const;
    int getUserStamina() const;
    void setUserLevel(int level);
    void setUserExp(int exp);
    void setUserStamina(int stamina);
    bool isMuted() const;
    /// Saves.
    void toggleMute();
    std::string getLastADTime() const;
    void setLastADTime(const std::string& time);
    std::string getLastLaunchedDate() const;
    /// Saves.
    void setLastLaunchedDate(const std::string& date);
    /// The best time, or -1.
    float getClearTime(const std::string& name) const;
    void setClearTime(const std::string& name, float seconds);
    bool didClearStage(const std::string& name) const;
    /// Keeps the unfinished egg. Saves with upload.
    void saveGameData(engine::Dictionary* game);
    /// Saves with upload.
    void deleteGameData();
    /// The unfinished egg; when there is no valid one, calls `deleteGameData` and gives null.
    engine::Dictionary* loadGameData();
    bool isGameNotFinished();
    /// The player service's pending events. The hub removes a claimed one in place.
    engine::Array* getPushEventArray() const { return m_pushEvents; }
    void setPushEventArray(engine::Array* events) { m_pushEvents = events; }

    // ---- Levels and currencies
    int getMaxExpForCurrentLevel() const;
    int getMaxStaminaForCurrentLevel() const;
    std::pair<int, int> getLevelAndExpByTotalExp(int total) const;
    /// Raises the level by one at most.
    void gainExp(int amount);
    /// Whether so much experience within the present level completes it, as `gainExp` judges.
    bool completesLevel(int exp) const;
    void userLevelup();
    int getUserGrade() const;
    void gainGold(int amount);
    void useGold(int amount);
    void gainFood(int amount);
    void useFood(int amount);
    void checkDataValid() {}

    // ---- Stamina
    void useStamina(int amount);
    void chargeStamina(int amount);
    void chargeStaminaByOne();
    void chargeIntevalElapsed();
    void chargeFullStamina();
    void startTimer();
    void stopTimer();
    /// Adds the points missed while the game was away, saving if there were any, and times the next one.
    void checkStaminaCharged();
    /// Seconds, or -1 when no point is being waited for.
    float getRemainingTimeToChargeStamina() const;
    static std::string timeToString(float seconds);

    // ---- Monsters
    engine::Dictionary* getCollectedMonsterInfo() const;
    /// Kinds ever collected, sold-out ones included.
    int getNumberOfCollectedMonsters() const;
    int getCollectedCount(const std::string& uid) const;
    bool didCollectMonster(const std::string& uid) const;
    /// Saves.
    void gainMonster(const std::string& uid);
    void sellMonster(const std::string& uid);
    /// Always leaves one copy.
    void consumeMonster(const std::string& uid, int copies);
    bool showMonsterSellTutorial() const;
    void breakEggComplete();
    int getEggBreakCount() const;
    std::string getLeaderID() const;
    void setLeader(const std::string& uid);
    /// The leader's avatar number in the chat; 0 without a leader.
    uint32_t getUserSelectedCostume() const;
    engine::Ref<engine::Dictionary> getLevelFeedInfo(const std::string& uid) const;
    int getMonsterLevel(const std::string& uid) const;
    int getFeedCount(const std::string& uid) const;
    int getAmountOfFoodForFeed(const std::string& uid) const;
    void feedMonster(const std::string& uid);
    void monsterLevelup(const std::string& uid);
    int getUserHp() const;
    int getUserAtk() const;
    int getUserDef() const;

    // ---- Items
    engine::Array* getBoughtItems() const;
    void buyItem(const std::string& id, bool free = false);
    std::string getCurrentEquippedItemID() const;
    void equipItem(const std::string& id);
    engine::Dictionary* getInventoryItems();
    void gainInventoryItem(const std::string& id, int amount);
    void useInventoryItem(const std::string& id, int amount);
    int getItemRemainingCount(const std::string& id) const;
    /// Saves.
    void useItem(const std::string& id);
    /// Saves.
    void rechargeItem(const std::string& id, int count);
    /// The daily dagger refill. Saves.
    void checkItemRecharged();

    // ---- Quests: the stored copy of QuestManager's received quests
    void loadReceivedQuest();
    void updateQuestState(engine::Dictionary* receivedQuests);
    /// Ends the received quests of another day but those whose reward is waiting; true when it did.
    bool endQuestsOfPastDay();
    /// True once for each such reset, whichever call made it.
    bool checkQuestDailyReset();

    // ---- Achievements
    engine::Dictionary* getAchievementInfo(const std::string& id) const;
    engine::Array* getAchievementOrder() const;
    /// Claimed ones last.
    std::vector<std::string> getSortedAchievementList() const;
    int getTotalAchievementPoint() const;
    int getUserAchievementPoint() const;
    int getRewardableAchievementCount() const;
    /// The count that a row's type measures; for a dungeon, 1 once it is cleared.
    int getAchievementProgress(const engine::Dictionary* row) const;
    bool isAchievementReached(const engine::Dictionary* row) const;
    bool didReceivedAchievementReward(const std::string& id) const;
    void receivedAchievementReward(const std::string& id);
    bool didReceivedAchievementShareReward(const std::string& id) const;
    void receivedAchievementShareReward(const std::string& id);
    int getEggBreakCountForAchievement() const;
    int getRareEggBreakCountForAchievement() const;
    bool getDidClearDungeonForAchievement(const std::string& uid) const;
    void increseBreakEggCountForAchievement();
    void increseBreakRareEggCountForAchievement();
    void dungeonClearedForAchievement();
    /// Reports the achievements of one type, or all, to the platform's game service.
    void updateArchievementStatusToServicePlatform(const std::optional<std::string>& type = std::nullopt) const;

    // ---- Social: invitations, sharing and one-time gifts
    int getRewardForSingleInvite() const;
    int getRewardForCompleteInvite() const;
    int getNumberOfInviteMaximum() const;
    int getInviteLimitPerDay() const;
    int getNumberOfInviteSent() const;
    int getNumberOfInviteRemaining() const;
    int getTodayNumberOfInviteSent() const;
    /// Counts and pays a pending invitation. Saves.
    void invitationConfirmed();
    void shareCompleted(const std::string& uid);
    bool didShare(const std::string& uid) const;
    bool didReceivedElementalGift() const;
    void receiveElementalGiftCompleted();
    bool didReceivedFacebookReward() const;
    void facebookRewardCompleted();

private:
    using Table = engine::Ref<engine::Dictionary>;

    DataManager();

    void setupMonsterInfoDict(const engine::Dictionary* monsterTable);
    void setupDungeonMonsterInfoDict(const engine::Dictionary* dungeonMonsterTable);
    void setupItemInfoDict(const engine::Dictionary* itemTable);
    void setupCashInfoDict(const engine::Dictionary* shopTable);
    /// The two halves of a table that has "order" and "data".
    static engine::Array* orderOf(const Table& table);
    static engine::Dictionary* rowOf(const Table& table, const std::string& key);
    engine::Dictionary* walkRow() const;
    engine::Dictionary* levelRow(int level) const;

    /// The record to read from: before the first load, a fresh one.
    const engine::Dictionary* record() const;
    void migrateTotalExp(engine::Dictionary* record) const;
    void sanitizeRecord();
    bool isStaminaBeingTimed() const;
    void setLevelFeedInfo(const std::string& uid, int level, int feedCount);
    int sumOfStat(int (Monster::*stat)() const) const;
    void payInvitation(int count);

    int m_selectedStage = 0;
    std::string m_selectedStep;
    int m_selectedDungeon = 0;
    bool m_isDungeonSelected = false;
    int m_dungeonPhase = 0;
    int m_stagePhase = 0;
    float m_elapsedTime = 0;

    bool m_gameDataLoaded = false;
    engine::Ref<engine::Array> m_levelTable;
    Table m_monsterTable, m_dungeonMonsterTable, m_stageTable, m_dungeonTable, m_eggTable, m_itemTable, m_shopTable,
        m_localpushTable, m_settingTable, m_achievementTable;
    Table m_monsterInfoDict, m_dungeonMonsterInfoDict, m_itemInfoDict, m_cashInfoDict;
    std::map<uint32_t, Monster*> m_monsterHashMap;

    engine::Ref<engine::Dictionary> m_userData;
    engine::Ref<engine::Dictionary> m_freshRecord;
    engine::Ref<engine::Array> m_pushEvents;
    int64_t m_legacyFileCounter = 1;
    /// Held only while the record is read from the store, installed or written.
    std::mutex m_saveLock;
    engine::Timers m_timers;
    ChatLink* m_chat = nullptr;
};
