/*
 * A long session of play runs here against the shared game data, calling the rules in the order a
 * player might: catching up, exploring, tending belongings, claiming rewards. Most results are
 * dropped, as the calls only have to get through whatever record is loaded. Later steps work on
 * the state that earlier ones left behind. At the end the clock moves on, the catch-up is
 * repeated, and the record must survive being saved and loaded.
 */
#include "tests/fuzz/Rules.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/UserInfo.h"
#include "engine/core/Clock.h"
#include "tests/fuzz/Stage.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {
namespace {

/// A few of the ids, so that a long list does not make a slow input.
std::vector<std::string> some(std::vector<std::string> ids) {
    constexpr size_t kMost = 4;
    // Random entries are dropped until four remain; the others keep their order. The list is taken
    // by value, so the caller's data is not touched.
    while (ids.size() > kMost)
        ids.erase(ids.begin() + stage::choose(ids.size()));
    return ids;
}

// Runs once at the start and again after the clock has moved, so the recharges and the daily reset
// are tried both on the record as loaded and after time has passed.
void catchUp(DataManager& data) {
    UserInfo user;
    data.LoadChatUserInfo(user);
    data.checkStaminaCharged();
    data.checkItemRecharged();
    data.loadReceivedQuest();
    data.checkQuestDailyReset();
    data.invitationConfirmed();
    data.getLocalpushMessage();
    data.getUserMessageColor(data.getUserGrade());
    data.getMonsterByUid(data.getUserSelectedCostume());
    data.getNumberOfInviteRemaining();
    data.isGameNotFinished();
    DataManager::timeToString(data.getRemainingTimeToChargeStamina());
}

// The amounts come from the data itself and depend on the place selected before, so the caller
// must choose a stage or dungeon first.
void walk(DataManager& data) {
    data.useStamina(data.getStaminaForSearch());
    data.gainGold(data.getAmountOfGoldFromSearch());
    data.gainFood(data.getAmountOfFoodFromSearch());
    data.gainExp(data.getAmountOfExpFromSearch());
    data.getProbabilityOfFindingEgg();
    data.getProbabilityOfFindingRareEgg();
    data.getProbabilityOfFindingFood();
}

void doQuests(const std::string& stageKey) {
    QuestManager& quests = *QuestManager::sharedManager();
    quests.canReceiveQuest();
    // A quest is started whatever canReceiveQuest answered, so the start itself must cope with
    // being refused.
    quests.startQuest(quests.getRandomQuestID(stageKey));
    quests.getItemCollectingQuestInProcess(stageKey);
    // The ids are a separate list, so reaching targets may change the set of running quests during
    // the loop. The rewardable ones are asked for afterwards, so they include quests completed
    // here.
    for (const std::string& id : some(quests.getProcessingQuests())) {
        quests.getQuestTitle(id);
        quests.getQuestText(id);
        quests.achieveTarget(quests.getTargetID(id));
    }
    for (const std::string& id : some(quests.getRewardableQuests()))
        quests.gainReward(id);
    quests.removeExpiredQuest();
}

void explore(DataManager& data) {
    const int number = 1 + stage::choose(2);
    const std::string stageKey = DataManager::stageKey(number);
    // The eggs and amounts asked for below are those of the current stage, so this has to come
    // first.
    data.setSelectedStage(number);
    data.isStageOpen(stageKey);
    walk(data);
    doQuests(stageKey);
    for (const std::string& egg : {data.getEggIDForCurrentStage(), data.getRareEggIDForCurrentStage()}) {
        data.getEggHp(egg);
        data.gainMonster(data.getRandomMonsterFromEgg(egg));
        data.breakEggComplete();
        data.increseBreakEggCountForAchievement();
        data.increseBreakRareEggCountForAchievement();
    }
    for (const std::string& key : some(data.getAvailableDungeonList())) {
        data.setSelectedDungeon(data.getDungeonIndex(key));
        // The phase is 0 to 3, drawn without regard to what the dungeon contains.
        data.setDungeonPhase(stage::choose(4));
        walk(data);
        data.getEnemyHp(data.getEnemyIDForCurrentDungeon());
        data.isBoss(data.getEnemyIDForCurrentDungeon());
        data.dungeonCleared();
        data.dungeonClearedForAchievement();
    }
    // The phase is shared state; without this, the steps that follow would still see the last
    // dungeon's phase.
    data.setDungeonPhase(0);
}

void tendBelongings(DataManager& data) {
    // The body consumes and sells the very monsters it walks over, which is possible because the
    // ids were copied. The later calls may thus get the id of one that is already gone.
    for (const std::string& uid : some(tree::keys(data.getCollectedMonsterInfo()))) {
        data.getScaleSize(uid, data.getMonsterLevel(uid));
        data.useFood(data.getAmountOfFoodForFeed(uid));
        data.feedMonster(uid);
        data.monsterLevelup(uid);
        data.consumeMonster(uid, 1);
        data.sellMonster(uid);
        data.shareCompleted(uid);
    }
    data.getUserHp();
    data.getUserAtk();
    data.getUserDef();
    for (const std::string& id : some(tree::texts(data.getItemOrder()))) {
        data.buyItem(id);
        data.equipItem(id);
    }
    for (const std::string& id : some(tree::keys(data.getInventoryItems()))) {
        data.gainInventoryItem(id, 1);
        // Asks for two after gaining one, so an item that was down to zero is overdrawn.
        data.useInventoryItem(id, 2);
    }
    data.useItem(DataManager::kDaggerItemId);
    data.rechargeItem(DataManager::kDaggerItemId, data.getAmountOfDailyRecharge());
}

void claimAchievements(DataManager& data) {
    data.getRewardableAchievementCount();
    for (const std::string& id : some(data.getSortedAchievementList()))
        if (data.isAchievementReached(data.getAchievementInfo(id)))
            data.receivedAchievementReward(id);
    data.getUserAchievementPoint();
    data.getTotalAchievementPoint();
    data.updateArchievementStatusToServicePlatform();
}

} // namespace

void playByTheRules() {
    // The data object is shared and not set up here; a record must have been loaded before.
    DataManager& data = *DataManager::sharedManager();
    catchUp(data);
    stage::perhapsVisitAScreen();
    stage::show();
    explore(data);
    tendBelongings(data);
    claimAchievements(data);
    // Moves on by 0 to 29 hours, so some runs pass a full day and others no time at all.
    engine::clock::advance(3600 * stage::choose(30));
    catchUp(data);
    data.chargeIntevalElapsed();

    // Read before the record is loaded over itself, as the same object holds both the old and the
    // new state.
    const int level = data.getUserLevel();
    require(data.loadUserData(JsonConverter::sharedConverter()->strFrom(data.getUserData())),
            "a record that was saved can be loaded");
    // A higher level is accepted after loading; only a loss counts as a failure.
    require(data.getUserLevel() >= level, "saving and loading keeps the level");
}

} // namespace fuzz
