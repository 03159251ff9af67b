/*
 * Checks what the player owns and where it can be used: monsters, items with the timed dagger
 * refill, and dungeons. Each test changes the record through the data object, then reads it back
 * from memory, from the saved copy or from the calls recorded by the chat, screen and host
 * doubles. The three suite names are aliases of one fixture, so they share its small game data and
 * its clock, which starts on 5 March 2025.
 */
#include "engine/core/JavaVm.h"
#include "tests/state/StateFixture.h"

#include <climits>
#include <utility>

namespace {

using Monsters = StateFixture;
using Items = StateFixture;
using Dungeons = StateFixture;

TEST_F(Monsters, CatchingSellingAndConsuming) {
    data.gainMonster("m1");
    EXPECT_THAT(chat.announced, ElementsAre("gain m1"));
    EXPECT_THAT(sent("setAchievement"), ElementsAre("s-kinds|MONSTER|1|2"));
    EXPECT_FALSE(data.showMonsterSellTutorial());
    // The selling tutorial needs a duplicate, so it shows from the second m1 on.
    data.gainMonster("m1");
    EXPECT_TRUE(data.showMonsterSellTutorial());

    // Consuming stops at the last one: 2 held minus 5 leaves 1. Selling may take that one too.
    data.consumeMonster("m1", 5);
    EXPECT_EQ(data.getCollectedCount("m1"), 1);
    data.sellMonster("m1");
    // Selling a kind that is not held pays nothing, and an empty id adds no entry, so the 40 gold
    // come from the single m1. Its entry stays with a count of 0.
    data.sellMonster("m2");
    data.gainMonster("");
    EXPECT_EQ(compact(data.getCollectedMonsterInfo()), R"({"m1":0})");
    EXPECT_FALSE(data.didCollectMonster("m1"));
    EXPECT_EQ(data.getUserGold(), 40);

    data.setLeader("m1");
    EXPECT_EQ(data.getMonsterByUid(data.getUserSelectedCostume()), data.getMonsterInfo("m1"));
}

TEST_F(Monsters, FeedingCostsByLevelAndTheTopLevelIsAnnounced) {
    data.gainFood(100);
    // The feed count stops at 5, yet all seven feedings are charged at 3 food each. The one at
    // level 2 costs 7, which leaves 100 - 21 - 7 = 72.
    for (int i = 0; i < 7; ++i)
        data.feedMonster("m1");
    EXPECT_EQ(data.getFeedCount("m1"), 5);
    data.monsterLevelup("m1");
    data.feedMonster("m1");
    EXPECT_EQ(compact(data.getLevelFeedInfo("m1")), R"({"level":2,"feed_count":1})");
    EXPECT_EQ(data.getUserFood(), 100 - 7 * 3 - 7);
    EXPECT_THAT(chat.announced, IsEmpty());

    // Reaching level 3, the top one, stores a full feed count of 5 instead of starting again from
    // 0, and only this step is announced.
    data.monsterLevelup("m1");
    EXPECT_EQ(compact(data.getLevelFeedInfo("m1")), R"({"level":3,"feed_count":5})");
    EXPECT_THAT(chat.announced, ElementsAre("max m1"));
}

TEST_F(Monsters, StatsAreSummedOncePerKindHeld) {
    // Four m1 count once, at their level 3 values. The giant has a level but none is held, and
    // "gone" has no game data, so neither adds anything.
    data.loadUserData(R"({"collectedMonsters": {"m1": 4, "m2": 1, "giant": 0, "gone": 1},
                          "monster_level_info": {"m1": {"level": 3}, "giant": {"level": 2}}})");
    EXPECT_EQ(data.getUserHp(), 121 + 30);
    EXPECT_EQ(data.getUserAtk(), 12 + 4);
    EXPECT_EQ(data.getUserDef(), 6 + 1);
    // The giant's hit points would overflow the sum, which therefore stops at INT_MAX.
    data.gainMonster("giant");
    EXPECT_EQ(data.getUserHp(), INT_MAX);
}

TEST_F(Items, BuyingAndUsing) {
    data.gainGold(1000);
    data.buyItem("i2");
    // Buying the same item again is allowed and listed again. Both purchases together cost 300.
    data.buyItem("i2", true);
    EXPECT_EQ(data.getUserGold(), 700);
    EXPECT_THAT(tree::texts(data.getBoughtItems()), ElementsAre("i1", "i2", "i2"));

    // With the whole inventory removed, the first gain has to create it. Using more than is held
    // stops at 0, so 3 - 5 gives 0 and the entry stays.
    data.getUserData()->remove("inventory");
    data.gainInventoryItem("a", 6);
    data.gainInventoryItem("b", 3);
    data.useInventoryItem("a", 5);
    data.useInventoryItem("b", 5);
    EXPECT_EQ(compact(data.getInventoryItems()), R"({"a":1,"b":0})");
}

TEST_F(Items, DaggersAreToppedUpAfterSixOnTheNextDay) {
    data.rechargeItem("i18", 2);
    // The first check only sets the due time, 18:00 on the following day, and refills nothing.
    data.checkItemRecharged();
    EXPECT_EQ(tree::getText(saved(), "item_recharge_time"), "20250306180000");

    // The refill is due strictly after the stored time: at 18:00:00 the count is still 2, one
    // second later it is 5.
    setTime(6, 18);
    data.checkItemRecharged();
    EXPECT_EQ(data.getItemRemainingCount("i18"), 2);

    engine::clock::advance(1);
    data.checkItemRecharged();
    EXPECT_EQ(tree::getInt(saved(), "item_remaining_i18"), 5);

    // A count above 5 is not cut down. The passed due time still moves on, from the 8th at 9:00 to
    // the 9th at 18:00, but without a second message or screen refresh.
    data.rechargeItem("i18", 7);
    setTime(8, 9);
    data.checkItemRecharged();
    EXPECT_EQ(data.getItemRemainingCount("i18"), 7);
    EXPECT_EQ(tree::getText(saved(), "item_recharge_time"), "20250309180000");
    EXPECT_THAT(messages(), ElementsAre("item_recharge_msg"));
    EXPECT_EQ(screen.daggerRefreshes, 1);
}

TEST_F(Items, TheRefillWaitsForAHostThatTellsTheTime) {
    JavaVM* vm = engine::JavaVm::get();
    // With no VM the time cannot be asked for, so the check must leave the due time unset. The
    // next check with a VM then sets it as usual.
    engine::JavaVm::set(nullptr);
    data.checkItemRecharged();
    engine::JavaVm::set(vm);
    EXPECT_EQ(tree::getText(data.getUserData(), "item_recharge_time"), "");
    data.checkItemRecharged();
    EXPECT_EQ(tree::getText(saved(), "item_recharge_time"), "20250306180000");
}

TEST_F(Dungeons, TheBossFollowsTheLastEnemy) {
    data.setSelectedDungeon(data.getDungeonIndex("dungeon1"));
    // Phases 0 and 1 pick the listed enemies, the phase right after them picks the boss, and later
    // phases give an empty id.
    for (const auto& [phase, enemy] : {std::pair{0, "rat"}, {1, "bat"}, {2, "mole"}, {3, ""}}) {
        data.setDungeonPhase(phase);
        EXPECT_EQ(data.getEnemyIDForCurrentDungeon(), enemy);
    }
    data.setSelectedDungeon(2);
    data.setDungeonPhase(0);
    EXPECT_EQ(data.getEnemyIDForCurrentDungeon(), "") << "no enemies, no boss";
}

TEST_F(Dungeons, OpenByLevelProgressHourAndWeekday) {
    EXPECT_EQ(data.getMinLvForDungeon(), 2);
    EXPECT_THAT(data.getAvailableDungeonList(), IsEmpty());
    data.setUserLevel(3);
    EXPECT_THAT(data.getAvailableDungeonList(), ElementsAre("dungeon1"));

    // dungeon3 is missing from the list above and present in every list below, once dungeon2 has
    // been cleared.
    data.setSelectedDungeon(2);
    data.dungeonCleared();
    const Texts all{"dungeon1", "dungeon2", "dungeon3"}, withoutSecond{"dungeon1", "dungeon3"};
    // dungeon2 is open on the 5th, a Wednesday, from 9 until before 18. The noon of the 6th shows
    // that the weekday counts as well as the hour.
    for (const auto& [day, hour, open] : {std::tuple{5, 9, all},
                                          {5, 17, all},
                                          {5, 8, withoutSecond},
                                          {5, 18, withoutSecond},
                                          {6, 12, withoutSecond}}) {
        setTime(day, hour);
        EXPECT_EQ(data.getAvailableDungeonList(), open) << day << " " << hour;
    }
}

TEST_F(Dungeons, OnlyTheFirstClearOfAHardOneIsAnnounced) {
    const auto clear = [this](int number) {
        data.setSelectedDungeon(number);
        data.dungeonCleared();
    };
    clear(1);
    // The language is switched before the first clear of dungeon2, so its Korean name is
    // announced. The second clear is silent but still logged, which makes four logs for three
    // recorded dungeons.
    speak("ko");
    clear(2);
    clear(2);
    clear(3); // has no Korean name
    EXPECT_THAT(chat.announced, ElementsAre("clear 동굴"));
    EXPECT_THAT(sent("sendLog"), SizeIs(4));
    EXPECT_THAT(tree::texts(tree::getArray(data.getUserData(), "cleared_dungeons")),
                ElementsAre("dungeon1", "dungeon2", "dungeon3"));
}

TEST_F(Dungeons, EveryClearIsLoggedWithTheDungeonAndThePlayersLevel) {
    data.setUserLevel(12);
    data.setSelectedDungeon(2);
    data.dungeonCleared();
    // The same dungeon is cleared again at another level to show that the level is read at the
    // moment of the clear.
    data.setUserLevel(3);
    data.dungeonCleared();
    data.setSelectedDungeon(1);
    data.dungeonCleared();

    // Each event as the host received it: its pairs, then its name.
    Texts events;
    // Pairs collect here until a sendLog arrives. The exchange empties the string, so no pair
    // leaks into the next event.
    std::string pairs;
    for (const HostCall& call : calls()) {
        if (call.method == "addLogArgs")
            pairs += call.args;
        else if (call.method == "sendLog")
            events.push_back(std::exchange(pairs, {}) + call.args);
    }
    EXPECT_THAT(events, ElementsAre(R"(["dungeon_uid","dungeon2"]["user_level","12"]["dungeon_cleared"])",
                                    R"(["dungeon_uid","dungeon2"]["user_level","3"]["dungeon_cleared"])",
                                    R"(["dungeon_uid","dungeon1"]["user_level","3"]["dungeon_cleared"])"));
}

} // namespace
