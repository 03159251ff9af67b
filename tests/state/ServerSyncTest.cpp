/*
 * Checks how a player's local record and the one kept by the service become one, and what the
 * delegate hears meanwhile. The merge is tested alone on pairs of JSON texts; the other tests go
 * through PlayerAPIManager, either with whole requests that pump() carries through or by handing
 * an answer straight to one of its callbacks. Delegate calls are noted in order in one list, so a
 * test compares that list with the sequence it expects and clears it after a login whose notes do
 * not matter.
 */
#include "Classes/state/PlayerRecord.h"
#include "platform/FBUIBridge.h"
#include "platform/PlayerAPIManager.h"
#include "tests/state/StateFixture.h"

namespace {

TEST(Merge, KeepsTheProgressOfBothSides) {
    // Numbers take the larger value, and 500.5 comes out as the whole number 500. Lists join
    // without repeats, the server's entries first, and skip what is not text. A monster's level
    // entry is taken whole: local level 5 beats 3, but at equal levels the server's feed_count of
    // 1 stands against 4, and a server entry without a level stands too. The server's
    // recieved_facebook_reward wins even when it is 0.
    const char* const cases[][3] = {
        // server, local, merged
        {R"({"gold": 120, "food": 500.5, "exp": -2})", R"({"gold": 300, "food": 300, "exp": -5, "level": 4})",
         R"({"level":4,"exp":-2,"gold":300,"food":500})"},
        {R"({"boughtItems": ["a", "b", 1, "a"]})", R"({"boughtItems": ["c", "b"]})",
         R"({"boughtItems":["a","b","c"]})"},
        {R"({"collectedMonsters": {"m1": 2, "m2": 1, "m4": 6}})",
         R"({"collectedMonsters": {"m2": 3, "m3": 1, "m4": 5}})",
         R"({"collectedMonsters":{"m1":2,"m2":3,"m4":6,"m3":1}})"},
        {R"({"monster_level_info": {"a": {"level": 3}, "b": {"level": 2, "feed_count": 1}, "c": {}}})",
         R"({"monster_level_info": {"a": {"level": 5}, "b": {"level": 2, "feed_count": 4}, "c": {"level": 9}}})",
         R"({"monster_level_info":{"a":{"level":5},"b":{"level":2,"feed_count":1},"c":{}}})"},
        {R"({"recieved_facebook_reward": 0})", R"({"recieved_facebook_reward": 1, "did_receive_elemetal_gift": 1})",
         R"({"recieved_facebook_reward":0,"did_receive_elemetal_gift":1})"},
        // Of the keys that only the server has, those of a family stay.
        {R"({"cleared_dungeons_achievement": ["d1"], "leader": "m1", "equipped": "i9"})", R"({"equipped": "i1"})",
         R"({"cleared_dungeons_achievement":["d1"],"equipped":"i1"})"},
        // A wrong shape counts as absent, on either side.
        {R"({"gold": "lots", "food": 2, "boughtItems": {}, "inventory": {"a": "x", "b": 1}})",
         R"({"gold": 3, "food": [], "boughtItems": ["i1"], "inventory": {"a": 0, "b": null}})",
         R"({"gold":3,"food":2,"boughtItems":["i1"],"inventory":{"b":1,"a":0}})"},
    };
    for (const auto& [server, local, merged] : cases)
        EXPECT_EQ(compact(playerRecord::merge(parsed(server), parsed(local))), merged);
}

class ServerSync : public StateFixture, public PlayerAPIDelegate {
protected:
    // The reference to the manager is a member with an initializer, so it is already set when this
    // body runs.
    ServerSync() { sync.setDelegate(this); }

    void mergeServerDataCompleted() override { heard.push_back("merged"); }
    void getMetaDataFinished(bool ok) override { heard.push_back(ok ? "ok" : "failed"); }
    void facebookConnected() override { heard.push_back("facebook"); }
    void eventListCallback() override { heard.push_back("events"); }
    // The id is noted only on success; a refusal is told apart by its word alone.
    void eventApplyCallback(bool ok, int id, int) override {
        heard.push_back(ok ? "applied " + std::to_string(id) : "refused");
    }
    void counterCallback(int value, const std::string& name) override {
        heard.push_back(name + std::to_string(value));
    }

    PlayerAPIManager& sync = *PlayerAPIManager::sharedManager();
    Texts heard;
};

TEST_F(ServerSync, ANewPlayerIsUploadedAndThenMerged) {
    data.gainGold(70);
    logIn();
    EXPECT_THAT(heard, ElementsAre("merged", "ok"));
    // The upload must leave the service with the very record that is saved locally.
    EXPECT_EQ(compact(parsed(dataDir().read("service/device.json"))), compact(saved()));
    EXPECT_EQ(data.getUserGold(), 70);
}

TEST_F(ServerSync, LinkingAKnownAccountJoinsItsProgressOnBothSides) {
    // The account already has a record with a higher level but less gold. After the merge, level 3
    // comes from the service and 70 gold from the device.
    dataDir().write("service/facebook.json",
                    R"({"level": 3, "gold": 5, "cleared_dungeons_achievement": ["dungeon3"]})");
    data.gainGold(70);
    FBUIBridge::Login();
    answer(0);
    sync.registerToRealmWithFB(PlayerAPIManager::kRealm, "100000000000001", FBUIBridge::GetAccessToken(), "app");
    pump();
    EXPECT_THAT(heard, ElementsAre("facebook", "merged", "ok"));

    // Reading the record back shows that the merged values were saved and not just held in memory.
    restart();
    EXPECT_EQ(std::pair(data.getUserLevel(), data.getUserGold()), std::pair(3, 70));
    EXPECT_TRUE(data.getDidClearDungeonForAchievement("dungeon3"));
    EXPECT_EQ(compact(parsed(dataDir().read("service/facebook.json"))), compact(saved()));
}

TEST_F(ServerSync, StaminaThatWasFullRefillsToTheCapOfTheMergedLevel) {
    // One point is spent and comes back within 300 seconds, which leaves stamina full at level 1's
    // cap of 10. The merge raises the level to 3 and the cap to 14, so 600 more seconds must add
    // two points; staying at the old cap would give 10, and taking the server's 2 would give 4.
    data.useStamina(1);
    play(300);
    ASSERT_EQ(data.getUserStamina(), 10);
    sync.onNxGameIServiceAPI_PlayerGetMetaByKey(true, R"({"player_info": {"level": 3, "stamina": 2}})");
    play(600);
    EXPECT_EQ(data.getUserStamina(), 12);
}

TEST_F(ServerSync, AnUnreadableAnswerFailsAndUploadsNothing) {
    logIn();
    // The request itself succeeded in each case, but the text is cut short, is no dictionary, or
    // holds a record that is none. An upload now would overwrite a record that was merely not
    // understood.
    for (const char* answer :
         {R"({"player_info": {"gold": 5)", "[]", R"({"player_info": "text"})", R"({"player_info": null})"}) {
        heard.clear();
        // Calls made by the login would otherwise count as an upload here.
        forgetCalls();
        sync.onNxGameIServiceAPI_PlayerGetMetaByKey(true, answer);
        EXPECT_THAT(heard, ElementsAre("failed")) << answer;
        EXPECT_THAT(sent("playerSetMetaByKey"), IsEmpty()) << answer;
    }
}

TEST_F(ServerSync, AnAnswerWithoutARecordUploadsAndFetchesAgain) {
    logIn();
    // An empty answer, or a readable one without "player_info", means that no record exists yet.
    // The delegate hears nothing until the upload and the new fetch have run in pump().
    for (const char* answer : {"", R"({"other": 1})"}) {
        heard.clear();
        sync.onNxGameIServiceAPI_PlayerGetMetaByKey(true, answer);
        EXPECT_THAT(heard, IsEmpty());
        pump();
        EXPECT_THAT(heard, ElementsAre("merged", "ok"));
    }
}

TEST_F(ServerSync, EveryFailureReachesTheDelegate) {
    // The event list reports "events" even when it fails, since its callback carries no success
    // flag. The five answers before it give four "failed".
    sync.onNxGameIServiceAPI_PlayerRegisterToRealm(false, true);
    sync.onNxGameIServiceAPI_PlayerRegisterToFacebook(false, false);
    sync.onNxGameIServiceAPI_PlayerSetMetaByKey(false);
    sync.onNxGameIServiceAPI_PlayerGetMetaByKey(false, "");
    sync.onNxGameIServiceAPI_PlayerGetMetaByFacebookId(false, "", "a stranger");
    sync.onNxGameIServiceAPI_EventList(false, "");
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "failed", "failed", "events"));
}

TEST_F(ServerSync, EventsAreKeptAndCountersReportOnlyChanges) {
    logIn();
    heard.clear();
    sync.getEventList();
    pump();
    // The next line reads the first event, so the test must stop here if there is none.
    ASSERT_EQ(tree::count(data.getPushEventArray()), 1);
    const int id = tree::getInt(tree::dictAt(data.getPushEventArray(), 0), "id");
    sync.applyEvent(id);
    pump();

    // A counter not yet heard of reads as -1. Of the values 4, 4 and 5 the repeated 4 is not
    // reported.
    EXPECT_EQ(sync.getCounter("visits"), -1);
    for (int value : {4, 4, 5})
        sync.onNxGameIServiceAPI_Counter(true, "visits", value);
    EXPECT_EQ(sync.getCounter("visits"), 5);
    EXPECT_THAT(heard, ElementsAre("events", "applied " + std::to_string(id), "visits4", "visits5"));
}

} // namespace
