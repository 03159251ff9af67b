/*
 * Breaks connections in various ways and checks when the chat returns, and when it must stay away.
 * Most tests enter a room on a TestServer, then kill, freeze or replace that server and count the
 * welcome lines, since each successful join adds one. Waiting is done with until, which ticks the
 * scheduler, while pass and clock::advance move the engine's time without real waiting. The last
 * two tests go below the manager, to the back-off of a single connection and to the Event that
 * threads wait on.
 */
#include "chat/CurrentManager.h"
#include "engine/core/Clock.h"
#include "tests/chat/ChatFixture.h"
#include "tests/chat/Peer.h"

#include <thread>

using namespace NxChatManager;
using namespace testing;

namespace {

using Connection = ChatFixture;
const std::string kWelcome = "Welcome\n0001";

// Linux keeps one directory entry for each thread of the process under this path.
long threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Connection, ComesBackAfterTheServerWasKilled) {
    TestServer first("1");
    enter(first.host());
    first.kill();
    ASSERT_TRUE(until([] { return !IsOpen(); }));
    // The return to the foreground comes before the port has a server again. An attempt made right
    // away can find nobody, and a later one then has to succeed.
    OnApplicationPause(true);
    OnApplicationPause(false);
    const TestServer second("2", first.port());
    EXPECT_TRUE(shows(kWelcome, 2));
}

TEST_F(Connection, StaysAwayInTheBackgroundAndComesBackOnReturn) {
    TestServer first("2");
    enter(first.host());
    OnApplicationPause(true);
    first.kill();
    ASSERT_TRUE(until([] { return !IsEnable(); }));
    const TestServer second("2", first.port());
    // Longer than the back-off, after which the watchdog would ask for a connection.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The watchdog waits in real time on its own thread, so three real seconds have to go by.
    // pass(0) keeps delivering whatever it asks for.
    while (std::chrono::steady_clock::now() < end) {
        pass(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(IsEnable());
    EXPECT_EQ(std::ranges::count(lines(), kWelcome), 1);

    OnApplicationPause(false);
    EXPECT_TRUE(shows(kWelcome, 2));
}

TEST_F(Connection, GivesUpASilentServerAndComesBack) {
    const TestServer server("2");
    enter(server.host());
    // A frozen process keeps its socket open, so no close arrives and silence is the only sign.
    // Each poll moves the engine clock by a quarter of a second, and forty polls make ten seconds
    // of silence.
    server.setFrozen(true);
    ASSERT_TRUE(until([] {
        engine::clock::advance(0.25);
        return !IsEnable();
    }));
    server.setFrozen(false);
    EXPECT_TRUE(shows(kWelcome, 2));
}

TEST_F(Connection, RenamingReconnectsOnceUnderTheNewName) {
    const TestServer server("0.9");
    enter(server.host());
    SendInstantMessage("old");
    ASSERT_TRUE(shows("old"));

    ResetUserName("New");
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(GetCurrnetChannel(), 0);
    // until itself ticks with 0 seconds, so the condition has to supply the time that the delayed
    // reconnect needs.
    ASSERT_TRUE(until([] {
        pass(0.05f);
        return IsOpen();
    }));
    ASSERT_TRUE(shows(kWelcome));
    // Two more seconds give a second reconnect the chance to happen. It would add another welcome
    // line and break the exact list below.
    pass(2);
    SendInstantMessage("new");
    ASSERT_TRUE(shows("new"));
    EXPECT_THAT(lines(), ElementsAre(kWelcome, "new"));
    EXPECT_EQ(GetChatList().back()->name, "New");
}

TEST_F(Connection, ConnectingAgainGivesUpTheEarlierSocket) {
    const TestServer server("2");
    enter(server.host());
    Peer bob("ws://" + server.host());
    ASSERT_TRUE(bob.join("Bob"));
    // Connecting over a live connection is accepted and replaces it, which Bob sees as "left". A
    // second call is refused while the new socket is still opening.
    EXPECT_TRUE(Connect());
    EXPECT_FALSE(Connect()); // still connecting
    EXPECT_TRUE(bob.hears("left ") && shows(kWelcome, 2));
}

TEST_F(Connection, NothingConnectsWhileChatIsOff) {
    const TestServer server("2");
    enter(server.host());
    ChatOn(false);
    // Each of these calls could open a connection or announce something, and none may while chat
    // is off. The list ends with two welcome lines, so the announcements were not kept for later
    // either.
    ChatGainMonster("m2");
    ChatClearDungeon("Cave");
    VerifyingConnection();
    SendMessageToUIThread(NXCHAT_UI_MSG::Connect); // as from a watchdog that woke just before
    pass(2);
    EXPECT_FALSE(IsOpen() || IsEnable());

    ChatOn(true);
    EXPECT_TRUE(shows(kWelcome, 2));
    EXPECT_THAT(lines(), SizeIs(2));
}

TEST_F(Connection, TheSixthErrorDisconnects) {
    TestServer server("puppet");
    start(server.host());
    Connect();
    ASSERT_TRUE(until(IsEnable));
    // Five errors are tolerated. The chat line sent after them arrives in order, so once it shows,
    // all five have been counted and the connection has survived them.
    for (int i = 0; i < 5; ++i)
        server.send(R"(44"oops")");
    server.send(R"(42["chat",{"msg":"still here","metadata":{"msgType":"notice"}}])");
    ASSERT_TRUE(shows("still here"));
    EXPECT_TRUE(IsEnable());
    server.send(R"(44"oops")");
    EXPECT_TRUE(until([] { return !IsOpen(); }));
    EXPECT_EQ(bar.told.back(), "clear");
}

TEST_F(Connection, BacksOffWithoutPilingUpThreads) {
    TestServer gone("mute");
    gone.kill();
    ASSERT_TRUE(Peer("ws://" + gone.host()).hears("Failed")); // starts the network thread
    const long threads = threadCount();
    const auto compo = NxChatCompo::Create("ws://" + gone.host() + "/socket.io/");
    // The wait starts at 4 seconds, doubles with each failure and stays at 64 from the fifth one
    // on. The loop calls Connect itself and so does not sit through these waits.
    for (const int backoff : {4, 8, 16, 32, 64, 64, 64}) {
        ASSERT_TRUE(compo->Connect());
        ASSERT_TRUE(until([&] { return !compo->IsConnected(); }));
        EXPECT_EQ(compo->BackoffSeconds(), backoff);
    }
    // Only the last reconnect watchdog is left, until the user disconnects.
    EXPECT_TRUE(until([&] { return threadCount() == threads + 1; }));
    compo->SuspendSocketThd();
    compo->Disconnect();
    EXPECT_TRUE(until([&] { return threadCount() == threads; }));
}

TEST(Event, OnlyAnEndlessWaitSeesAnEarlierSet) {
    Event event(true);
    // The event starts out set, yet a timed Wait runs out, because it wants a Set made during the
    // wait. WaitUntilSet does see the earlier one.
    EXPECT_EQ(event.Wait(5), ETIMEDOUT);
    EXPECT_TRUE(event.WaitUntilSet(60'000));
    event.SetAutoReset(true);
    // With auto-reset on, this wait returns at once and uses up the set state, which is why the
    // next check finds the event unset.
    EXPECT_EQ(event.Wait(Event::kForever), 0);
    EXPECT_FALSE(event.WaitUntilSet(0));

    // A single Set could fall before the Wait begins and be missed, so the thread keeps setting.
    // The jthread's destructor asks it to stop and joins it.
    const std::jthread waker([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::yield())
            event.Set();
    });
    EXPECT_EQ(event.Wait(60'000), 0);
}

} // namespace
