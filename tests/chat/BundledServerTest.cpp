/*
 * Runs the bundled chat server and talks to it through several web socket peers. The tests cover
 * separate rooms and verified sender names, a flood from one client, and the server's end when its
 * owner is destroyed or killed. Peers wait for an expected text before the test goes on, and that
 * keeps the steps in order.
 */
#include "host/desktop/ChatServer.h"
#include "tests/chat/Peer.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

TEST(BundledServer, KeepsRoomsApartAndVouchesForSenders) {
    const ChatServer server(bundledServerFolder());
    const std::string origin = "ws://" + server.host();
    Peer ann(origin), bob(origin), stranger(origin); // before it is up
    ASSERT_TRUE(ann.join("Ann", 1) && bob.join("Bob", 2) && stranger.hears("open "));
    EXPECT_EQ(bob.count(R"([{"identifier":"1","name":"Ann"},{"identifier":"2","name":"Bob"}])"), 1);

    stranger.say("unjoined");
    stranger.client->emit("moveRoom", R"({"room":"0001"})");
    // JavaScript throws when it turns this name into a string, because its toString is not a
    // function. The server has to survive that and still send the stranger a member list.
    stranger.client->emit("join", R"({"name":{"toString":"x"}})");
    ASSERT_TRUE(stranger.hears("members "));
    stranger.say("another app");
    ASSERT_TRUE(stranger.hears("another app"));
    ann.say("forged notice", "notice");
    ann.client->emit("chat", R"({"msg":{},"metadata":"x"})");
    // Ann claims Bob's name and id, but Bob must see her own.
    ann.client->emit("chat",
                     R"({"name":"Bob","identifier":"2","msg":"hi","metadata":{"msgType":"user","msgId":"9"}})");
    ASSERT_TRUE(bob.hears(R"("identifier":"1","name":"Ann","msg":"hi")"));

    ann.client->emit("moveRoom", R"({"room":"0012"})");
    ann.client->emit("moveRoom", R"({"room":"10000"})");
    ann.say("alone");
    ASSERT_TRUE(ann.hears("alone"));
    // The refused room 10000 is answered with a second join to 0012, where she already is.
    EXPECT_EQ(ann.count(R"(join {"room":"app:here:0012"})"), 2);
    bob.say("anyone?");
    ASSERT_TRUE(bob.hears("anyone?"));
    // These are Ann's "hi" and his own "anyone?". Hearing his own line first gives stray earlier
    // ones time to show up in the count.
    EXPECT_EQ(bob.count("chat "), 2);
}

TEST(BundledServer, HangsUpOnAFloodAndServesTheOthers) {
    const ChatServer server(bundledServerFolder());
    Peer ann("ws://" + server.host()), flooder("ws://" + server.host());
    ASSERT_TRUE(ann.join("Ann") && flooder.join("Flooder"));
    flooder.client->emit("error", "{}"); // ends a Node process in which nobody listens for it
    for (int i = 0; i < 1000; ++i)
        flooder.say("spam");
    ASSERT_TRUE(ann.hears("left "));
    ann.say("quiet again");
    EXPECT_TRUE(ann.hears("quiet again"));
    // Fewer than half of the 1000 lines may get through before the flooder is cut off.
    EXPECT_LT(ann.count("spam"), 500);
}

TEST(BundledServer, EndsWithItsOwnerAndIsOptional) {
    auto server = std::make_unique<ChatServer>(bundledServerFolder());
    Peer peer("ws://" + server->host());
    ASSERT_TRUE(peer.hears("Opened"));
    server.reset();
    EXPECT_TRUE(peer.hears("Closed"));

    const TempDir nothingInstalled;
    // An empty folder must not make the constructor fail; only connecting does.
    const ChatServer missing(nothingInstalled.path());
    EXPECT_TRUE(Peer("ws://" + missing.host()).hears("Failed"));
}

TEST(BundledServer, EndsWhenTheGameIsKilled) {
    // Carries the server's address from the child process, which starts it, to the test.
    int hostPipe[2];
    ASSERT_EQ(pipe(hostPipe), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const ChatServer server(bundledServerFolder());
        if (write(hostPipe[1], server.host().c_str(), server.host().size()) > 0)
            pause();
        _exit(1);
    }
    // Reading one byte less than the size keeps a terminating zero.
    char host[32] = {};
    EXPECT_GT(read(hostPipe[0], host, sizeof host - 1), 0);
    Peer peer(std::string("ws://") + host);
    EXPECT_TRUE(peer.hears("Opened"));
    // SIGKILL cannot be caught, so no destructor runs in the child and the server must notice the
    // death by itself.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(peer.hears("Closed"));
}

} // namespace
