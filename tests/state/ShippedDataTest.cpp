/*
 * Loads the game data that ships with the program and follows its references between tables, so
 * that a bad id or a missing row shows up here and not on a screen. The one test reads the file,
 * gives it to the data manager, keeps its own parsed copy for tables it reads directly, and then
 * walks each table's "order" through the check helpers. The helpers select stages and dungeons and
 * raise monster levels in the shared managers, so later checks run on the state that earlier ones
 * left.
 */
#include "engine/core/Files.h"
#include "framework/StringUtil.h"
#include "tests/state/StateFixture.h"

namespace {

/// The shipped game data, read through the same lookups that the screens use.
class ShippedData : public StateFixture {
protected:
    void checkMonsterDraw(const engine::Array* entries) {
        for (const engine::Dictionary* entry : tree::dicts(entries))
            EXPECT_TRUE(data.getMonsterInfo(tree::getText(entry, "uid"))) << tree::getText(entry, "uid");
    }

    void checkMonster(const std::string& uid) {
        SCOPED_TRACE(uid);
        const Monster* monster = data.getMonsterInfo(uid);
        // An ASSERT in a helper leaves only the helper, so a missing monster is reported and the
        // caller goes on with the next.
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->getUid(), uid);
        // Finding the same monster by the hash of its uid also shows that no other uid takes its
        // place there.
        EXPECT_EQ(data.getMonsterByUid(StringUtil::GetHashCode(uid)), monster);
        EXPECT_NE(monster->getName(), "");
        EXPECT_TRUE(data.isStageOpen(monster->getStage()));
        const std::string evolved = monster->getEvolutionResult();
        EXPECT_TRUE(evolved == "None" || data.getMonsterInfo(evolved));
        // The scale list needs at least one entry for each level up to the maximum.
        EXPECT_GE(tree::count(monster->getScaleFactor()), monster->getMaxLevel());
        // The loop ends only because monsterLevelup raises what getMonsterLevel returns. On the
        // way, each level below the maximum must ask for some food.
        for (; data.getMonsterLevel(uid) < monster->getMaxLevel(); data.monsterLevelup(uid))
            EXPECT_GT(data.getAmountOfFoodForFeed(uid), 0);
    }

    void checkStage(int number) {
        const std::string key = DataManager::stageKey(number);
        SCOPED_TRACE(key);
        // The lookups below without a stage argument answer for the selected stage, so this has to
        // come first.
        data.setSelectedStage(number);
        EXPECT_TRUE(data.isStageOpen(key));
        EXPECT_NE(data.getStageName(key), "");
        EXPECT_GT(data.getStaminaForSearch(), 0);
        EXPECT_GT(data.getProbabilityOfFindingEgg(), 0);
        for (const std::string& uid : tree::texts(data.getMonsterOrder(key)))
            EXPECT_TRUE(data.getMonsterInfo(uid)) << uid;
        for (const std::string& egg : {data.getEggIDForCurrentStage(), data.getRareEggIDForCurrentStage()}) {
            EXPECT_GT(data.getEggHp(egg), 0) << egg;
            checkMonsterDraw(tree::getArray(tree::getDict(tree::getDict(root, "egg"), egg), "monsters"));
            // With a roll as high as 999 an egg whose chances add up to too little would give no
            // monster. The small game's egg1, with 600 and 300, reaches only 900. Calling willRoll
            // for the next egg also fails if this roll was not used.
            willRoll({999});
            EXPECT_NE(data.getRandomMonsterFromEgg(egg), "") << egg << " can hatch nothing";
        }
        const engine::Dictionary* group = tree::getDict(quests.getQuestInfoDict(), key);
        for (const std::string& id : tree::texts(tree::getArray(group, "order"))) {
            const std::string target = quests.getTargetID(id);
            // A target is either an item to collect or an egg to crack, and an egg is recognised
            // by having health.
            EXPECT_TRUE(data.getItemInfo(target) || data.getEggHp(target) > 0) << id;
            EXPECT_TRUE(data.getMonsterInfo(quests.getMonsterID(id))) << id;
            // The quest names its stage again, and that must match the group it is listed under.
            EXPECT_EQ(tree::getText(quests.getQuestInfo(id), "stage"), key) << id;
            EXPECT_THAT(quests.getQuestText(id), testing::HasSubstr(std::to_string(quests.getRequiredAmount(id))))
                << id;
        }
    }

    void checkDungeon(const std::string& key) {
        SCOPED_TRACE(key);
        // The key becomes an index and the index selects a row; the row's uid must lead back to
        // the same key.
        data.setSelectedDungeon(data.getDungeonIndex(key));
        const engine::Dictionary* row = data.getDungeonDataForCurrentDungeon();
        EXPECT_EQ(tree::getText(row, "uid"), key);
        EXPECT_GT(data.getProbabilityOfFindingEgg(), 0);
        // The phases run one past the "enemy" list: two entries give phases 0, 1 and 2. The last
        // has no entry in that list but must still yield an enemy with health.
        for (int phase = 0; phase <= tree::count(tree::getArray(row, "enemy")); ++phase) {
            data.setDungeonPhase(phase);
            const std::string uid = data.getEnemyIDForCurrentDungeon();
            EXPECT_GT(data.getEnemyHp(uid), 0) << uid;
            checkMonsterDraw(
                tree::getArray(tree::getDict(tree::getDict(tree::getDict(root, "dungeonmonster"), "data"), uid),
                               "reward_monsters"));
        }
    }

    /// The ids of a table's "order", which must not be empty.
    Texts orderOf(const char* table) const {
        const Texts ids = tree::texts(tree::getArray(tree::getDict(root, table), "order"));
        // A misspelt or empty table would otherwise give a loop that checks nothing and passes.
        EXPECT_THAT(ids, testing::Not(IsEmpty())) << table;
        return ids;
    }

    // Filled by the test once the data has loaded; the helpers that read it must not run before.
    engine::Ref<engine::Dictionary> root;
};

TEST_F(ShippedData, LoadsWithEveryReferenceResolved) {
    // The data is looked for beside the test program, so the working directory does not matter.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string text = engine::files::read(folder / "resources/game-data.json").value_or("");
    // The fixture has already loaded the small game, so going on after a failure here would test
    // the wrong data. A file that cannot be read arrives as empty text.
    ASSERT_TRUE(data.parseGameDataFromJSON(text));
    root = parsed(text);

    for (const std::string& uid : orderOf("monster"))
        checkMonster(uid);
    EXPECT_EQ(data.getNumberOfTotalMonster(), tree::count(data.getMonsterOrder()));
    // Only the number of stages is taken from "order". Three entries check the keys that stageKey
    // makes of 3, 2 and 1, so the data must number its stages without gaps.
    for (size_t number = orderOf("stage").size(); number > 0; --number)
        checkStage(static_cast<int>(number));
    for (const std::string& key : orderOf("dungeon"))
        checkDungeon(key);
    for (const std::string& id : orderOf("item"))
        EXPECT_TRUE(data.getItemInfo(id) && data.getItemInfo(id)->getCategory() != Item::CATEGORY_UNKNOWN) << id;
    for (const std::string& id : orderOf("shop"))
        EXPECT_NE(data.getCashItemPrice(id), "") << id;
    for (const std::string& id : orderOf("localpush"))
        EXPECT_THAT(data.getLocalpushMessage(id),
                    testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("leader"))))
            << id;
    for (const std::string& id : orderOf("achievement")) {
        const engine::Dictionary* row = data.getAchievementInfo(id);
        EXPECT_EQ(tree::getText(row, "id"), id);
        // A target value is a dungeon number only for the type "DUNGEON"; the other types pass
        // whatever key it makes.
        const std::string dungeon = DataManager::dungeonKey(tree::getInt(row, "target_value"));
        EXPECT_TRUE(tree::getText(row, "type") != "DUNGEON" || data.getDungeonData(dungeon)) << id;
    }

    // What a fresh record and the rules name by id.
    EXPECT_TRUE(data.getItemInfo(data.getCurrentEquippedItemID()));
    EXPECT_TRUE(data.getItemInfo(DataManager::kDaggerItemId));
    EXPECT_NE(data.getLocalpushMessage("lp8"), "");
    EXPECT_GE(data.getMaxStaminaForCurrentLevel(), data.getUserStamina());
}

} // namespace
