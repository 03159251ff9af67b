/*
 * Checks the static game data: loading and replacing it, looking up rows by id or hash, weighted
 * draws, localized texts, converted values and settings with their defaults. Most tests start from
 * the small game data that the fixture loads, and some parse another text over it, which replaces
 * all of it. Random results are fixed in advance with willRoll, which queues the numbers that the
 * next draws take. The last test works without the fixture because it needs the state before any
 * load.
 */
#include "Classes/state/OpeningHours.h"
#include "framework/StringUtil.h"
#include "tests/state/SmallGame.h"
#include "tests/state/StateFixture.h"

#include <sstream>

namespace {

using GameData = StateFixture;

// Turns any setting into text, so that one table can compare numbers, switches and colours.
// boolalpha makes a bool read "true" instead of "1".
template <class Value>
std::string shown(Value value) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}

TEST_F(GameData, TextThatCannotBeConvertedIsNotLoaded) {
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), std::string("// note\n{}"), std::string(5000, '[')}) {
        EXPECT_FALSE(data.parseGameDataFromJSON(text)) << text.substr(0, 20);
        // A refused text must leave the data loaded before it untouched, so the three monsters are
        // still there.
        EXPECT_EQ(data.getNumberOfTotalMonster(), 3);
    }
}

TEST_F(GameData, LoadingAgainReplacesEverythingAndLeaksNothing) {
    // Loading the same text again must free as many objects as it creates, so the live count
    // serves as the leak check.
    const long objects = engine::Object::liveCount();
    ASSERT_TRUE(data.parseGameDataFromJSON(kSmallGameData));
    EXPECT_EQ(engine::Object::liveCount(), objects);
    EXPECT_EQ(data.getMonsterByUid(StringUtil::GetHashCode("m2")), data.getMonsterInfo("m2"));

    ASSERT_TRUE(data.parseGameDataFromJSON(R"({"monster": {"data": {"m9": {"name": "New"}}}})"));
    // The lookup by hash has to be rebuilt with the data; a leftover entry would still find m2.
    EXPECT_EQ(data.getMonsterByUid(StringUtil::GetHashCode("m2")), nullptr);
    EXPECT_EQ(data.getMonsterByUid(StringUtil::GetHashCode("m9"))->getName(), "New");
}

TEST_F(GameData, OfTwoUidsWithOneHashTheEarlierKeepsIt) {
    // Guards the premise: if the hash function changed, these ids would no longer collide and the
    // check below would prove nothing.
    ASSERT_EQ(StringUtil::GetHashCode("gmczq"), StringUtil::GetHashCode("bovtu"));
    ASSERT_TRUE(data.parseGameDataFromJSON(R"({"monster": {"data": {"gmczq": {}, "bovtu": {}}}})"));
    EXPECT_EQ(data.getMonsterByUid(StringUtil::GetHashCode("bovtu")), data.getMonsterInfo("gmczq"));
}

TEST_F(GameData, MistypedSectionsAndUnknownIdsGiveNeutralValues) {
    // Every section is present but has the wrong type or lacks its rows, so each call below has to
    // cope without finding data.
    ASSERT_TRUE(data.parseGameDataFromJSON(R"({"level": {}, "monster": [], "stage": {"order": 1, "data": "x"},
        "dungeon": null, "egg": 3, "shop": {"order": [1]}, "localpush": {}, "achievement": {"order": ["a"]}})"));
    data.setSelectedDungeon(1);
    data.setLeader("nobody");
    data.gainMonster("nobody");
    data.feedMonster("nobody");
    data.sellMonster("nobody");
    data.buyItem("nothing");
    data.dungeonCleared();
    data.dungeonClearedForAchievement();
    // With no level table there is no threshold to reach, so the player stays at level 1.
    data.gainExp(5);
    EXPECT_EQ(data.getUserLevel(), 1);
    // Adding the values up lets one comparison cover several getters; the joined texts below work
    // the same way.
    EXPECT_EQ(data.getUserGold() + data.getUserFood() + data.getUserHp() + data.getStaminaForSearch(), 0);
    EXPECT_EQ(data.getMaxExpForCurrentLevel() + data.getEggHp("egg1") + data.getRewardableAchievementCount(), 0);
    EXPECT_EQ(data.getEnemyIDForCurrentDungeon() + data.getLocalpushMessage() + data.getStageName("stage1"), "");
    EXPECT_EQ(data.getUserSelectedCostume(), 0u);
    // These two do not fall back to 0: a missing dungeon asks for level 9999, and an unknown enemy
    // has -1 hit points.
    EXPECT_EQ(data.getMinLvForDungeon(), 9999);
    EXPECT_EQ(data.getEnemyHp("rat"), -1);
}

TEST_F(GameData, WalkValuesFollowTheSelectionButEggsStayTheStages) {
    data.setSelectedStage(1);
    EXPECT_EQ(data.getStaminaForSearch(), 1);
    EXPECT_EQ(data.getProbabilityOfFindingEgg(), 40);
    EXPECT_EQ(data.getProbabilityOfFindingFood(), 20);

    // Selecting a dungeon switches stamina and chances to its own values, while the egg ids still
    // come from stage 1.
    data.setSelectedDungeon(1);
    EXPECT_EQ(data.getStaminaForSearch(), 4);
    EXPECT_EQ(data.getProbabilityOfFindingEgg(), 70);
    EXPECT_EQ(data.getProbabilityOfFindingFood(), 0);
    EXPECT_EQ(data.getProbabilityOfFindingRareEgg(), 6);
    EXPECT_EQ(data.getEggIDForCurrentStage(), "egg1");
    EXPECT_EQ(data.getRareEggIDForCurrentStage(), "egg1_rare");

    // Selecting the stage again, even the same one, takes the walk values back from the dungeon.
    data.setSelectedStage(1);
    EXPECT_EQ(data.getAmountOfGoldFromSearch(), 5);
}

TEST_F(GameData, DrawsTakeTheFirstEntryWhoseRunningSumReachesTheUnsignedRoll) {
    // Each row holds a roll, the monster hatched from the egg and the one won from the rat. Rolls
    // 0 to 599 hatch m1, 600 to 899 hatch m2, and from 900 on nothing comes out. The last roll
    // ends in 650 and so hatches m2; read as a signed number it would be -646.
    const std::tuple<uint32_t, const char*, const char*> cases[] = {
        {0, "m1", "m1"}, {99, "m1", "m1"}, {100, "m1", "m2"}, {149, "m1", "m2"}, {150, "m1", ""},
        {599, "m1", ""}, {600, "m2", ""},  {899, "m2", ""},   {900, "", ""},     {4294966650u, "m2", ""}};
    for (const auto& [number, hatched, won] : cases) {
        // Two numbers are queued because the egg and the reward each draw one.
        willRoll({number, number});
        EXPECT_EQ(data.getRandomMonsterFromEgg("egg1"), hatched) << number;
        EXPECT_EQ(data.getDungeonMonsterInfo("rat")->getRewardMonster(), won) << number;
    }
}

TEST_F(GameData, LocalizedFieldsFallBackOnlyWhenAbsent) {
    // Japanese has an entry that is empty, and it is used as it is. French has none, so the
    // default name appears.
    for (const auto& [language, name] : {std::pair{"ko", "새싹"}, {"ja", ""}, {"fr", "Sprout"}}) {
        speak(language);
        EXPECT_EQ(data.getMonsterInfo("m1")->getName(), name);
    }
}

TEST_F(GameData, ValuesThatNeedConverting) {
    // The hit points are stored as text, "1500", and come out as a number.
    EXPECT_EQ(data.getEggHp("egg1"), 1500);
    EXPECT_EQ(data.getEggHp("egg1_rare"), 15);
    EXPECT_EQ(data.getScaleSize("m1", 1), (engine::Size{1.197f, 0.5985f}));
    // Levels without a scale of their own, including 0 and negative ones, give the neutral size.
    for (int level : {3, 0, -1})
        EXPECT_EQ(data.getScaleSize("m1", level), (engine::Size{1, 1}));
    EXPECT_EQ(data.getItemInfo("i2")->getCategory(), 2);
    EXPECT_EQ(tree::keys(data.getAllCashItemInfo()), Texts{"pack"});

    const auto hours = OpeningHours::ofStage(data.getStageData("stage1"));
    ASSERT_TRUE(hours);
    // Both ends are included: 9 and 18 are admitted, 8 and 19 are not. A stage without hours gives
    // no object at all.
    EXPECT_TRUE(hours->admits(9) && hours->admits(18));
    EXPECT_FALSE(hours->admits(8) || hours->admits(19));
    EXPECT_FALSE(OpeningHours::ofStage(data.getStageData("stage2")));
}

TEST_F(GameData, NotificationsNameTheLeaderOnce) {
    // The call without an id draws its message, so the roll is fixed first. Passing "lp2" picks
    // the message directly.
    willRoll({3});
    EXPECT_EQ(data.getLocalpushMessage(), "Bun, the leader, waits");
    data.setLeader("m1");
    EXPECT_EQ(data.getLocalpushMessage("lp2"), "Sprout, the leader, waits");
}

TEST_F(GameData, SettingsFallBackWhenAbsentOrMistyped) {
    EXPECT_EQ(data.getFeverDuration(), 7.5f);
    EXPECT_FALSE(data.isLocalpushEnabled());
    EXPECT_EQ(data.getShareReward(), 1000);
    // Grades outside 1 to 6 share one colour, here 0 and 7, while grade 6 falls back to white.
    EXPECT_EQ(data.getMaxChannel(), 9999);
    for (const auto& [grade, color] : {std::pair{3, "1.2.3"}, {6, "255.255.255"}, {7, "4.5.6"}, {0, "4.5.6"}})
        EXPECT_EQ(data.getUserMessageColor(grade), color);
}

// Without the fixture, so that no game data has been loaded: each test has a process of its own.
TEST(Settings, AdAndChatValuesHaveDefaultsFromTheStartAndReadTheirKeys) {
    // One row per setting: its key, the JSON value to load, the getter, and the expected text
    // without and with the key. The value is raw JSON, so colours carry their own quotes.
    struct Setting {
        const char* key;
        const char* given;
        std::string (*read)(const DataManager&);
        std::string absent;
        std::string present;
    };
    const Setting settings[] = {
        {"interstital_ad_count", "7", [](const DataManager& d) { return shown(d.getInterstitalAdCount()); }, "3",
         "7"},
        {"interstital_ad_user_min_level", "8",
         [](const DataManager& d) { return shown(d.getInterstitalAdUserMinLevel()); }, "3", "8"},
        {"localpush_enabled", "2", [](const DataManager& d) { return shown(d.isLocalpushEnabled()); }, "true",
         "true"},
        {"chat_max_channel", "50", [](const DataManager& d) { return shown(d.getMaxChannel()); }, "9999", "50"},
        {"chat_max_user_in_channel", "20", [](const DataManager& d) { return shown(d.getMaxUser()); }, "100", "20"},
        {"chat_count_prohibit_repeat_saying", "4",
         [](const DataManager& d) { return shown(d.getProhibitRepeatSayingCount()); }, "3", "4"},
        {"chat_force_display_system_message", "2.5",
         [](const DataManager& d) { return shown(d.messageFadeTime()); }, "5", "2.5"},
        {"chat_message_color_system", R"("1.2.3")", [](const DataManager& d) { return d.getSystemMessageColor(); },
         "255.189.32", "1.2.3"},
        {"chat_message_color_grade1", R"("7.8.9")", [](const DataManager& d) { return d.getUserMessageColor(1); },
         "255.255.255", "7.8.9"},
    };
    std::string given;
    // Joins all rows into the members of one object, with a comma before every member but the
    // first.
    for (const Setting& setting : settings)
        given += (given.empty() ? "" : ", ") + std::string(R"(")") + setting.key + R"(": )" + setting.given;
    given = R"({"setting": {)" + given + "}}";

    DataManager& data = *DataManager::sharedManager();
    // The pointer to member chooses the column to compare with, absent or present.
    const auto expectAll = [&](std::string Setting::*expected, const std::string& gameData) {
        for (const Setting& setting : settings)
            EXPECT_EQ(setting.read(data), setting.*expected) << setting.key << " with the game data " << gameData;
    };
    // This has to run before the first parse, since the unloaded state cannot be had again in this
    // process.
    expectAll(&Setting::absent, "not yet loaded");
    for (const char* gameData : {"{}", R"({"setting": {}})"}) {
        ASSERT_TRUE(data.parseGameDataFromJSON(gameData));
        expectAll(&Setting::absent, gameData);
    }
    ASSERT_TRUE(data.parseGameDataFromJSON(given));
    expectAll(&Setting::present, given);
}

} // namespace
