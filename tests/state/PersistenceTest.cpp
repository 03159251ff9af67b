/*
 * Checks how the player's record is created, saved, uploaded, reloaded and repaired. The record
 * lives in memory, is written as JSON to the host's properties, and is copied to the game service
 * when the player is logged in. restart() loads the saved copy again, so whatever was not saved
 * before it is lost, and saved() shows what a restart would find. Calls recorded by the host tell
 * a save (setString) from an upload (playerSetMetaByKey).
 */
#include "platform/TapjoyCredit.h"
#include "tests/state/StateFixture.h"

namespace {

using Persistence = StateFixture;

TEST_F(Persistence, ANewPlayerGetsTheFreshRecordSaved) {
    const auto record = saved();
    EXPECT_TRUE(tree::getArray(record, "chat_userinfo"));
    // The chat entry is only checked for being there and is then removed, so that the comparison
    // covers the remaining keys and their order.
    record->remove("chat_userinfo");
    EXPECT_EQ(compact(record),
              R"({"collectedMonsters":{},"level":1,"exp":0,"gold":0,"food":0,"stamina":10,"boughtItems":["i1"],)"
              R"("equipped":"i1","muted":0,"item_remaining_i18":5,"monster_level_info":{},"break_egg_count":0,)"
              R"("break_egg_count_achievement":0,"break_rare_egg_count_achievement":0,"cleared_dungeons":[],)"
              R"("inventory":{},"rewarded_achievement":[],"rewarded_achievement_share":[]})");
}

TEST_F(Persistence, WhatWasSavedSurvivesARestartAndTheRestDoesNot) {
    chat.user = {.identifier = -5, .channel = 9, .grade = 2, .chatOn = false, .name = "별😀", .banned = {42, 7}};
    data.gainGold(500);
    data.gainMonster("m1");
    data.useStamina(4);
    data.saveUserData(false);
    const std::string before = compact(data.getUserData());
    // Gained after the save, so it must be gone after the restart.
    data.gainGold(1);

    restart();
    EXPECT_EQ(compact(data.getUserData()), before);
    // The banned ids are written last, in ascending order. Channel 9 is not kept and comes back as
    // 0.
    EXPECT_NE(before.find(R"("chat_userinfo":[-5,2,0,false,"별😀",7,42])"), std::string::npos) << before;
    EXPECT_EQ(chat.user.name, "별😀");
    EXPECT_EQ(chat.user.banned, (std::set{7, 42}));
    EXPECT_FALSE(chat.user.chatOn);
    EXPECT_EQ(chat.user.channel, 0);
}

TEST_F(Persistence, OnlySomeOperationsSaveAndFewerUpload) {
    logIn();
    // An upload needs a login and some progress, so both are arranged first; otherwise the upload
    // column would be false throughout.
    data.gainGold(1);
    quests.startQuest("pick");
    const auto game = parsed(R"({"egg_id": "egg1", "damaged": 1})");
    // Each row gives a name, an operation, whether it saves and whether it uploads. The rows share
    // one record and run in order, so the sale further down finds the m1 from the first row.
    const std::tuple<const char*, std::function<void()>, bool, bool> cases[] = {
        {"gainMonster", [&] { data.gainMonster("m1"); }, true, false},
        {"useItem", [&] { data.useItem("i18"); }, true, false},
        {"rechargeItem", [&] { data.rechargeItem("i18", 10); }, true, false},
        {"checkItemRecharged", [&] { data.checkItemRecharged(); }, true, false},
        {"toggleMute", [&] { data.toggleMute(); }, true, false},
        {"setLastLaunchedDate", [&] { data.setLastLaunchedDate("x"); }, true, false},
        {"saveGameData", [&] { data.saveGameData(game); }, true, true},
        {"loadGameData", [&] { data.loadGameData(); }, false, false},
        {"deleteGameData", [&] { data.deleteGameData(); }, true, true},
        {"gainReward", [&] { quests.gainReward("pick"); }, true, true},
        {"gainExp", [&] { data.gainExp(100); }, false, false},
        {"sellMonster", [&] { data.sellMonster("m1"); }, false, false},
        {"feedMonster", [&] { data.feedMonster("m1"); }, false, false},
        {"buyItem", [&] { data.buyItem("i2"); }, false, false},
    };
    for (const auto& [name, operation, saves, uploads] : cases) {
        // Without this, a save by an earlier row would count for the next one.
        forgetCalls();
        operation();
        EXPECT_EQ(!sent("setString").empty(), saves) << name;
        EXPECT_EQ(!sent("playerSetMetaByKey").empty(), uploads) << name;
    }
}

TEST_F(Persistence, UploadsNeedALoginAndProgress) {
    data.gainGold(500);
    data.saveUserData(true);
    EXPECT_THAT(sent("playerSetMetaByKey"), IsEmpty());

    // Spending all the gold takes the record back to no progress, so even a logged-in player
    // uploads nothing.
    data.useGold(500);
    logIn();
    // Drops whatever the login itself sent, so that only the save below is judged.
    forgetCalls();
    data.saveUserData(true);
    EXPECT_THAT(sent("playerSetMetaByKey"), IsEmpty());

    data.gainGold(500);
    data.saveUserData(true);
    // The upload is delivered only when the queue is pumped, so the service's file is read after
    // it.
    pump();
    EXPECT_EQ(tree::getInt(parsed(dataDir().read("service/device.json")), "gold"), 500);
}

TEST_F(Persistence, ADamagedRecordIsKeptAndTheServerCopyRefillsTheFreshOne) {
    data.gainGold(500);
    // Logging in with 500 gold gives the service the copy that later refills the fresh record.
    logIn();
    // One text is cut off, the other is valid JSON but no object. Both count as damaged and are
    // put aside unchanged before a fresh record starts at 0 gold.
    for (const char* damaged : {R"({"level": 7, "go)", "[1]"}) {
        dataDir().write("properties/userdata", damaged);
        EXPECT_FALSE(restart());
        EXPECT_EQ(dataDir().read("properties/userdata_damaged"), damaged);
        EXPECT_EQ(data.getUserGold(), 0);
        logIn();
        EXPECT_EQ(tree::getInt(saved(), "gold"), 500);
    }
}

TEST_F(Persistence, NothingOverwritesARecordThatHasNotBeenLoaded) {
    chat.user.name = "Mira";
    data.gainGold(500);
    data.saveUserData(false);
    // From here on no record is loaded. Nothing below may write an empty one over the saved 500
    // gold or the chat name.
    data.setUserData(nullptr);
    chat.user = {};

    EXPECT_FALSE(data.isMuted());
    data.gainMonster("m1");
    data.saveUserData(true);
    // Credit that arrives without a record has to wait; it is added after the restart, 500 + 30 =
    // 530.
    TapjoyCredit::receive(30);
    restart();
    EXPECT_EQ(tree::getInt(saved(), "gold"), 530);
    EXPECT_EQ(chat.user.name, "Mira");
}

TEST_F(Persistence, LoadingMigratesTotalsAndMendsBadValues) {
    // Level 0 marks a record whose exp is a total. It is spent on 10, 20 and 30 in turn: 25 - 10
    // gives level 2 with 15 left. The table ends at level 3, so 65 - 60 leaves 5 there. Negative
    // values become 0 and mistyped ones get their defaults.
    const std::tuple<const char*, int, int, int> cases[] = {
        {R"({"level": 0, "exp": 25})", 2, 15, 0},
        {R"({"level": 0, "exp": 59})", 3, 29, 0},
        {R"({"level": 0, "exp": 60})", 3, 0, 0},
        {R"({"level": 0, "exp": 65, "gold": 4})", 3, 5, 4},
        {R"({"level": -3, "exp": -1, "gold": -100})", 0, 0, 0},
        {R"({"level": "high", "exp": [], "gold": 9, "collectedMonsters": [], "boughtItems": 0})", 1, 0, 9},
    };
    for (const auto& [text, level, exp, gold] : cases) {
        ASSERT_TRUE(data.loadUserData(text));
        EXPECT_EQ(std::tuple(data.getUserLevel(), data.getUserExp(), data.getUserGold()),
                  std::tuple(level, exp, gold))
            << text;
    }
    // The last row stored an array where the monsters belong; it must have been replaced by a
    // dictionary for this gain to count.
    data.gainMonster("m1");
    EXPECT_EQ(data.getCollectedCount("m1"), 1);
    EXPECT_EQ(tree::texts(data.getBoughtItems()), Texts{"i1"});
    EXPECT_EQ(data.getItemRemainingCount("i18"), 5);
    // A failed load leaves the current record in place, so the 9 gold remain.
    EXPECT_FALSE(data.loadUserData("{"));
    EXPECT_EQ(data.getUserGold(), 9);
}

TEST_F(Persistence, AnUnfinishedEggIsOfferedOnlyWhileItCanBeBroken) {
    // The egg has 1500 hit points, so damage of 1499 can go on and 1500 cannot. The unknown egg9
    // is refused although its damage is negative, and a game without a damage value is refused
    // too.
    const std::pair<const char*, bool> cases[] = {{R"({"egg_id": "egg1", "damaged": 1499})", true},
                                                  {R"({"egg_id": "egg1", "damaged": 1500})", false},
                                                  {R"({"egg_id": "egg9", "damaged": -1})", false},
                                                  {R"({"egg_id": "egg1"})", false}};
    for (const auto& [game, offered] : cases) {
        data.saveGameData(parsed(game));
        EXPECT_EQ(data.isGameNotFinished(), offered) << game;
        EXPECT_EQ(tree::getInt(saved(), "isplaying"), offered) << game;
        // A game that is not offered is also cleared from the record, not merely flagged as over.
        EXPECT_EQ(tree::getDict(saved(), "playing_game_data")->empty(), !offered) << game;
    }
}

TEST_F(Persistence, AnUnstruckEggThatTheGameDataGivesNoHitPointsIsOfferedToo) {
    const std::string game = kSmallGameData, shipped = R"("hp": "1500")";
    // With no hit points to compare against, only an egg with no damage counts as unfinished.
    const std::pair<const char*, bool> cases[] = {{R"({"egg_id": "egg1", "damaged": 0})", true},
                                                  {R"({"egg_id": "egg1", "damaged": 1})", false}};
    for (const char* hp : {R"("hp": "0")", R"("hp": "-5")"}) {
        std::string changed = game;
        // Replaces the first match only. If the text were not found, replace would throw, so a
        // change in the game data cannot pass unnoticed.
        changed.replace(changed.find(shipped), shipped.size(), hp);
        ASSERT_TRUE(data.parseGameDataFromJSON(changed));
        ASSERT_LE(data.getEggHp("egg1"), 0) << hp;
        for (const auto& [saved, offered] : cases) {
            data.saveGameData(parsed(saved));
            EXPECT_EQ(data.isGameNotFinished(), offered) << hp << " " << saved;
        }
    }
}

TEST_F(Persistence, SharesAndGiftsAreStoredOnceUnderTheKeysThatTheServiceKnows) {
    data.loadUserData("{}");
    // The second round must change nothing: the lists keep one entry each and the flags stay 1.
    for (int i = 0; i < 2; ++i) {
        data.shareCompleted("m1");
        data.receivedAchievementShareReward("eggs");
        data.receiveElementalGiftCompleted();
        data.facebookRewardCompleted();
    }
    // The odd spellings are the stored keys themselves. Correcting one would cut off the value in
    // records that already have it.
    EXPECT_THAT(compact(data.getUserData()),
                testing::HasSubstr(R"("shared_monster_list":["m1"],"rewarded_achievement_share":["eggs"],)"
                                   R"("did_receive_elemetal_gift":1,"recieved_facebook_reward":1)"));
    EXPECT_TRUE(data.didShare("m1") && data.didReceivedAchievementShareReward("eggs"));
    EXPECT_TRUE(data.didReceivedElementalGift() && data.didReceivedFacebookReward());
    // Sharing an achievement is recorded apart from claiming it, so "eggs" is not claimed here.
    EXPECT_FALSE(data.didShare("m2") || data.didReceivedAchievementReward("eggs"));
}

TEST_F(Persistence, TheBestClearTimeStays) {
    // A stored 0 counts as no time yet, so 50 replaces it. After that only a shorter time does:
    // 42.5 stays when 43 comes.
    for (const auto& [seconds, best] : {std::pair{0.f, 0.f}, {50.f, 50.f}, {42.5f, 42.5f}, {43.f, 42.5f}}) {
        data.setClearTime("a", seconds);
        EXPECT_EQ(data.getClearTime("a"), best);
    }
    // A dungeon without a stored time gives -1, which differs from a stored 0.
    EXPECT_EQ(data.getClearTime("b"), -1);
}

TEST_F(Persistence, TheMostAdvancedLegacyRecordWins) {
    dataDir().write("userdata_0000000001.dat", R"({"level": 2, "exp": 5, "gold": 1})");
    dataDir().write("userdata_0000000002.dat", R"({"level": 2, "exp": 5, "gold": 2})");
    // The highest levels do not win here: this record has no exp, and the next file's name lacks
    // the ten digits.
    dataDir().write("userdata_0000000003.dat", R"({"level": 9})");
    dataDir().write("userdata_4.dat", R"({"level": 9, "exp": 0})");
    ASSERT_TRUE(data.loadLastestUserData(""));
    EXPECT_EQ(data.getUserGold(), 2);
    // The passed record competes with the files. Its total of 16 becomes level 2 with 6 exp, just
    // ahead of level 2 with 5.
    ASSERT_TRUE(data.loadLastestUserData(R"({"level": 0, "exp": 16, "gold": 3})"));
    EXPECT_EQ(data.getUserGold(), 3);
    // Picking a legacy record only loads it; the saved copy still holds the fresh player's 0 gold.
    EXPECT_EQ(tree::getInt(saved(), "gold"), 0);
}

} // namespace
