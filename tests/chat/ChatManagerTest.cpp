/*
 * Drives the chat manager through its public functions and checks the chat list, what the
 * fixture's window and bar were told, and the packets a server receives. Some tests talk to a chat
 * server, some script a "puppet" by hand, and others stay offline and push event bodies straight
 * into the manager's callbacks. Incoming lines are queued until the scheduler ticks, so a test
 * calls pass or a waiting helper before it looks at the list. Steps within a test build on each
 * other, because bans, remembered lines and the current channel stay in the manager from one call
 * to the next.
 */
#include "chat/CurrentManager.h"
#include "engine/text/Utf8.h"
#include "framework/StringUtil.h"
#include "framework/strutil.h"
#include "host/desktop/ChatServer.h"
#include "tests/chat/ChatFixture.h"
#include "tests/chat/Peer.h"

using namespace NxChatManager;
using namespace testing;

namespace {

class ChatManager : public ChatFixture {
protected:
    // Stands in for the socket: the body goes straight to the manager's callback, and the pass
    // afterwards lets the queued line reach the list.
    static void receive(const std::string& body) {
        CurrentManager()->onChatEvent(nullptr, "chat", body);
        pass(0);
    }
    // Nothing is escaped here, so callers write JSON escapes themselves. `more` is put in front of
    // "metadata" as it is and has to end with a comma.
    static std::string line(const std::string& text, const std::string& type, const std::string& more = {}) {
        return R"({"msg":")" + text + R"(",)" + more + R"("metadata":{"msgType":")" + type + R"(","msgId":"1"}})";
    }
    /// Connects to the puppet, up to the point where it has received the "join".
    std::string reach(TestServer& puppet) {
        // The join is the first packet the manager sends, so the first line read from the puppet
        // is that join. Later calls of nextLine then return the packets that follow, in order.
        start(puppet.host());
        Connect();
        return puppet.nextLine();
    }
};

TEST_F(ChatManager, TwoPlayersTalkBanAnnounceAndMove) {
    const ChatServer server(bundledServerFolder());
    enter(server.host());
    EXPECT_THAT(window.told, ElementsAre("channel 1", "0 Welcome\n0001", "channel 1"));
    EXPECT_THAT(bar.told, IsEmpty());
    Peer bob("ws://" + server.host());
    // /ban stores the hash of the name it is given. Bob has to join under the hash of "Bob", or
    // the ban below would not match his lines.
    ASSERT_TRUE(bob.join("Bob", StringUtil::GetHashCode("Bob")));

    // The avatar is read back as a signed 32-bit number: 0xFFFFFFFE is 2^32 - 2 and becomes -2.
    SetUserGrade(2, 0xFFFFFFFE);
    // Cleaning drops the comma and the semicolon, folds the two spaces into one and stars the four
    // letters of "darn", which leaves "ed" standing.
    SendInstantMessage("hi,  darned 🐣;");
    ASSERT_TRUE(bob.hears(R"("name":"Me","msg":"hi ****ed 🐣")") && shows("hi ****ed 🐣"));
    EXPECT_EQ(GetChatList().back()->avatar, -2);
    EXPECT_EQ(GetChatList().back()->grade, 2);
    EXPECT_THAT(bar.told, ElementsAre("1 hi ****ed 🐣"));

    SendInstantMessage("/ban Bob");
    bob.say("unwanted");
    // System lines pass the ban. This one follows "unwanted" on the same connection, so once it
    // shows, the banned line has been handled too and its absence means something.
    bob.say("Bob's feat", "system");
    ASSERT_TRUE(shows("Bob's feat"));
    SendInstantMessage("/unban Bob");
    bob.say("wanted");
    ASSERT_TRUE(shows("wanted"));
    EXPECT_THAT(lines(), Not(Contains("unwanted")));

    CurrentManager()->ClearChatList();
    // A name made of printf directives has to come out unchanged, which shows that names enter
    // announcements as data and not as a format.
    UpdateUserName("%s%n");
    // Of the eight announcing calls down to "Cave", four leave a line. Gaining m1 (Sprout), the
    // unknown key "none", evolving into "none" and the empty dungeon name leave nothing.
    for (const char* key : {"m1", "none", "m2"})
        ChatGainMonster(key);
    ChatEvolutionMonster("m1", "none");
    ChatEvolutionMonster("m1", "m2");
    ChatMaxLevelMonster("m1");
    ChatClearDungeon("");
    ChatClearDungeon("Cave");
    ASSERT_TRUE(bob.hears("cleared Cave") && shows("%s%n cleared Cave"));
    EXPECT_THAT(lines(), ElementsAre("%s%n caught Bloom", "%s%n made Sprout a Bloom", "%s%n raised Sprout", _));

    // Rooms are written with at least four digits, so 12 becomes "0012". Bob stays behind in the
    // old room and is told that someone left.
    MoveRoom(12);
    EXPECT_TRUE(shows("Welcome\n0012") && bob.hears("left "));
    EXPECT_EQ(GetCurrnetChannel(), 12);
}

TEST_F(ChatManager, SendsExactlyTheAgreedBodies) {
    TestServer server("puppet");
    EXPECT_EQ(reach(server), R"(42["join",{"appName":"app","domain":"here","identifier":")" +
                                 std::to_string(StringUtil::GetHashCode("Me")) + R"(","name":"Me"}])");
    // The second call gives no avatar and the first one's is kept. The last packet therefore
    // carries grade 3 together with 0x80000000, which is -2147483648 as a signed 32-bit number.
    SetUserGrade(1, 0x80000000);
    SetUserGrade(3);
    MoveRoom(5);
    // An empty system text sends no packet: the one read after moveRoom already holds the second
    // text. That text also keeps its "darn", because system lines are not masked. Blank user text
    // does go out, with an empty msg.
    SendSystemMessage("");
    SendSystemMessage("darn, \"x\"");
    SendInstantMessage("");
    SendInstantMessage("  ");
    EXPECT_EQ(server.nextLine(), R"(42["moveRoom",{"room":"0005"}])");
    EXPECT_EQ(server.nextLine(),
              R"(42["chat",{"msg":"darn, \"x\"","metadata":{"userGrade":"3","msgType":"system","msgId":"0"}}])");
    EXPECT_THAT(server.nextLine(),
                AllOf(StartsWith(R"(42["chat",{"msg":"","metadata":{"userGrade":"3","msgType":"user","msgId":")"),
                      EndsWith(R"(","avatar":"-2147483648"}}])")));
}

TEST_F(ChatManager, PairsRoomRepliesAndLeavesImpossibleChannels) {
    TestServer server("puppet");
    reach(server);
    const auto reply = [](const char* event, const std::string& body) {
        CurrentManager()->onRoomEvent(nullptr, event, body);
    };
    // Builds a reply with `count` members, so members(3) gives [1,1,1]. The count has to be at
    // least 1, since the last member is always written.
    const auto members = [](int count) { return R"({"members":[)" + strutil::repeat("1,", count - 1) + "1]}"; };
    // Replies without a usable room or member list must neither add a line nor spoil the pairing
    // that follows.
    for (const char* useless : {"", "[]", R"({"room":":::","members":[]})", R"({"members":7})"}) {
        reply("join", useless);
        reply("members", useless);
    }
    // Joining needs both replies, in either order. The member list comes first here, so no line
    // appears until the room is known.
    reply("members", members(100));
    EXPECT_THAT(lines(), IsEmpty());
    // The channel is the last piece between colons that is not empty: "a:b:0042:" gives 42.
    reply("join", R"({"room":"a:b:0042:"})");
    reply("join", R"({"room":"a:b:0043"})"); // no longer joining
    EXPECT_THAT(lines(), ElementsAre("Welcome\n0042"));

    // The move is given up within the ten seconds passed here. The reply for 0007 then comes too
    // late, and the channel stays 42.
    MoveRoom(7);
    pass(10); // unanswered
    EXPECT_EQ(window.told.back(), "refresh");
    reply("join", R"({"room":"0007"})");
    EXPECT_EQ(GetCurrnetChannel(), 42);

    // Each of these replies must end the connection: 101 members where 100 were accepted above, a
    // channel of five digits, a negative one, and 4294967297, which is 2^32 + 1 and would wrap
    // round to channel 1 in 32 bits.
    const std::pair<const char*, std::string> refusals[] = {{"members", members(101)},
                                                            {"join", R"({"room":"a:10000"})"},
                                                            {"join", R"({"room":-1})"},
                                                            {"join", R"({"room":"4294967297"})"}};
    for (const auto& [event, body] : refusals) {
        // Starting from 42 keeps the 0 expected below from being a leftover of the previous round.
        GetUserInfo().channel = 42;
        JoinChannel(0);
        reply(event, body);
        EXPECT_FALSE(IsEnable()) << body;
        EXPECT_EQ(GetCurrnetChannel(), 0);
        // A refusal drops the connection, so the next round needs a new one. The four rounds add
        // up to the four "clear" notes checked after the loop.
        Connect();
        ASSERT_TRUE(until(IsEnable));
    }
    EXPECT_EQ(bar.told, Texts(4, "clear"));
}

TEST_F(ChatManager, KeepsTheLastTwentyLinesAndHandsOnOneAFrame) {
    start("unused.example");
    for (int i = 0; i < 21; ++i)
        CurrentManager()->onChatEvent(nullptr, "chat", line(std::to_string(i), "notice"));
    // One tick hands on just the oldest queued line. The pass after it brings in the other twenty,
    // and line "0" is pushed out by "20".
    engine::Scheduler::shared().tick(0);
    EXPECT_THAT(lines(), ElementsAre("0"));
    pass(0);
    EXPECT_THAT(lines(), SizeIs(20));
    EXPECT_EQ(lines().front(), "1");
    // A note holds the index in the list and then the text: the line "20" sits at index 19, the
    // last of twenty.
    EXPECT_EQ(window.told.back(), "19 20");
    EXPECT_EQ(bar.told, window.told);

    // However large the backlog, the newest line has to be the last one in the list after a single
    // pass.
    for (int i = 0; i < 5000; ++i)
        CurrentManager()->onChatEvent(nullptr, "chat", line("flood " + std::to_string(i), "notice"));
    pass(0);
    EXPECT_EQ(lines().back(), "flood 4999");
}

TEST_F(ChatManager, DropsOrTamesHostileLines) {
    start("unused.example");
    // None of these may add a line: bodies that are not objects, missing or malformed metadata, an
    // empty text, an unknown type, and 100,000 open brackets, which could exhaust the stack of a
    // recursive parser.
    for (const std::string& body : Texts{"", "5", "[]", "null", R"({"msg":"a"})", R"({"msg":"a","metadata":[1]})",
                                         R"({"msg":"a","metadata":{"msgType":"user"}})", line("", "system"),
                                         line("a", "admin"), R"({"msg":)" + std::string(100'000, '[')})
        receive(body);
    EXPECT_THAT(lines(), IsEmpty());

    // A ban on identifier 0 must not hide the next line, whose identifier is null. That line's msg
    // is an object and is shown as its JSON text.
    AddBanUser(0); // bans nobody
    receive(R"({"msg":{"a":1},"name":["%s"],"identifier":null,
                "metadata":{"msgType":"user","msgId":5,"avatar":1e99,"userGrade":"99999999999999999999"}})");
    EXPECT_THAT(lines(), ElementsAre(R"({"a":1})"));
    // Mixes an invalid byte, a lone surrogate and far too many characters and line breaks. Text
    // and name each have to shrink to 1024 bytes and three line breaks at most. The round trip
    // through decodeUtf8 would expose a cut in the middle of a character.
    receive(line("\xff\\udc00" + strutil::repeat("가\\n", 50'000), "user",
                 R"("name":")" + strutil::repeat("🐣\\n", 9000) + "\","));
    ASSERT_THAT(lines(), SizeIs(2));
    const ChatItem& item = *GetChatList().back();
    for (const std::string& text : {item.text, item.name}) {
        EXPECT_THAT(text.size(), AllOf(Gt(0u), Le(1024u)));
        EXPECT_LE(std::ranges::count(text, '\n'), 3);
        EXPECT_EQ(engine::encodeUtf8(engine::decodeUtf8(text)), text);
    }

    // Without any flags user lines are hidden, while channel lines still come through.
    GetChatSettings().flags = 0;
    receive(line("hidden", "user"));
    receive(line("shown", "channel"));
    EXPECT_THAT(lines(), ElementsAre(_, _, "shown"));
}

TEST_F(ChatManager, RunsCommands) {
    start("unused.example");
    // Each command is paired with the line it should produce, where "" means none. The order
    // matters, since the later rows lift bans set by earlier ones. The user's own name is skipped
    // when banning, and unbanning Dee, who was not banned, gets no mention.
    const std::pair<const char*, const char*> cases[] = {
        {"/ban", ""},
        {"/ban Me", ""},
        {" /Banned Ann Me Bob", "Banned:Ann Bob "},
        {"/차단 Cy", "Banned:Cy "},
        {"/xban Ann", "What?"},
        {"/unban Dee", ""},
        {"/u Ann Dee", "Unbanned:Ann "},
        {"/해제 Cy", "Unbanned:Cy "},
    };
    for (const auto& [command, answer] : cases) {
        CurrentManager()->ClearChatList();
        SendInstantMessage(command);
        EXPECT_EQ(lines(), *answer ? Texts{answer} : Texts{}) << command;
    }
    EXPECT_THAT(GetUserInfo().banned, ElementsAre(StringUtil::GetHashCode("Bob")));
}

TEST_F(ChatManager, RefusesAFourthSimilarLineUntilItIsForgotten) {
    start("unused.example");
    for (const char* text : {"buy my eggs", "buy my eggs", "please buy my eggs", "eggs please", "  "})
        SendInstantMessage(text);
    EXPECT_THAT(lines(), IsEmpty());
    // Word order and punctuation make no difference. Both words occur in the first three lines, so
    // this counts as their fourth repetition, while "eggs please" matched just one earlier line in
    // full.
    SendInstantMessage("eggs, buy.");
    EXPECT_THAT(lines(), ElementsAre("Only 3 times"));
    SendInstantMessage("one");
    // Newer lines push older ones out of the memory. After "one" the word "buy" still counts as
    // repeated, and after "two" it no longer does.
    EXPECT_TRUE(CurrentManager()->CheckRepeatMessage("buy"));
    SendInstantMessage("two");
    EXPECT_FALSE(CurrentManager()->CheckRepeatMessage("buy"));
}

TEST_F(ChatManager, AnnouncesZombieRoadOnceEachEvening) {
    const TestServer server("puppet");
    setHour(18);
    start(server.host());
    pass(60);
    EXPECT_THAT(lines(), IsEmpty()); // not connected
    Connect();
    ASSERT_TRUE(until(IsEnable));
    // The hours run on through one evening, past midnight and into the next. The count stays at 1
    // for 23 and 0 and grows again at 19, so the rows cannot be reordered.
    for (const auto& [hour, announced] : {std::pair{17, 0}, {18, 1}, {23, 1}, {0, 1}, {19, 2}}) {
        setHour(hour);
        pass(60);
        EXPECT_EQ(lines(), Texts(announced, "Zombies until 11 PM")) << hour;
    }
}

TEST_F(ChatManager, AnswersFromDefaultsWithoutAManager) {
    // While there is no manager, GetUserInfo returns one fallback object. The calls below must
    // leave its name alone, and its address has to come back after Finalize.
    const UserInfo* fallback = &GetUserInfo();
    UpdateUserName("Nobody");
    SendMessageToUIThread(NXCHAT_UI_MSG::Connect);
    ChatGainMonster("m2");
    EXPECT_THAT(fallback->name, StartsWith("Anonymous"));
    EXPECT_FALSE(Connect() || IsOpen() || IsEnable() || IsChatOn() || OnBackBtn());
    start("not a host");
    EXPECT_NE(&GetUserInfo(), fallback);
    EXPECT_FALSE(Connect());
    Finalize();
    EXPECT_EQ(&GetUserInfo(), fallback);
}

} // namespace
