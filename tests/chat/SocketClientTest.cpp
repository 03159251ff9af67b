/*
 * Tests the socket client from the wire up: whole conversations with servers of several protocol
 * versions, the different ways a connection can fail, TLS, and the parsers for packets, handshakes
 * and URLs. The socket tests use Peers and compare the callbacks they recorded, where the kind of
 * ending matters: "Failed" for a connection that never opened, "Closed" for one that was open or
 * was cancelled. The parser tests need no server and turn each result into a short text to
 * compare.
 */
#include "engine/net/Endpoint.h"
#include "engine/net/Packet.h"
#include "tests/chat/Peer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

using namespace engine::net;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class RealServer : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Versions, RealServer, testing::Values("0.9", "1", "2"));

TEST_P(RealServer, TalksKeepsTheHeartbeatAndCloses) {
    TestServer server(GetParam());
    const bool legacy = GetParam() == std::string("0.9");
    Peer ann("ws://" + server.host()), bob("ws://localhost:" + std::to_string(server.port()));
    ASSERT_TRUE(ann.join("Ann") && bob.join("Bob"));
    EXPECT_EQ(ann.version, legacy ? 0 : 1);
    EXPECT_EQ(ann.count(R"(join {"room":"app:here:0001"})"), 1);

    // The colon is worth testing because the legacy packet format separates its fields with
    // colons.
    ann.say("안녕 🐣 a:b");
    // A byte that is not valid UTF-8 has to reach Bob as U+FFFD instead of breaking the
    // connection.
    ann.say("bad \xff byte");
    EXPECT_TRUE(bob.hears(R"("name":"Ann","msg":"안녕 🐣 a:b")"));
    EXPECT_TRUE(bob.hears("bad \uFFFD byte"));
    if (legacy) {
        EXPECT_EQ(server.nextLine(), "echoed");
    }
    EXPECT_TRUE(ann.hears("pong", 3));
    EXPECT_GE(ann.count("ping"), 3);

    // A message sent just before disconnect must still go out, but Ann must not hear her own echo
    // once she has hung up. Counts cannot be negative, so a sum of 0 means that each of the three
    // is 0.
    ann.say("last words");
    ann.client->disconnect();
    EXPECT_FALSE(ann.client->isOpen());
    EXPECT_TRUE(ann.hears("Closed") && bob.hears("last words") && bob.hears("left "));
    EXPECT_EQ(ann.count("last words") + ann.count("Failed") + bob.count("Closed"), 0);
}

TEST(SocketClient, TellsARefusedAMuteAndALostServerApart) {
    TestServer mute("mute"), real("2");
    // Only the first peer gives up after 200 ms. The second keeps the default of 60 seconds and is
    // still connecting when it is cancelled below.
    Peer waiting("ws://" + mute.host(), 200), cancelled("ws://" + mute.host()), talking("ws://" + real.host());
    ASSERT_TRUE(waiting.hears("Failed") && talking.hears("Opened"));
    EXPECT_THAT(waiting.heard, ElementsAre("error no answer", "Failed"));

    cancelled.client->disconnect();
    ASSERT_TRUE(cancelled.hears("Closed"));
    EXPECT_THAT(cancelled.heard, ElementsAre("close ", "Closed"));

    real.kill();
    EXPECT_TRUE(talking.hears("Closed"));
    EXPECT_FALSE(talking.client->isOpen());
    // The killed server's port has no listener now, so this attempt ends in an error and "Failed",
    // without an "Opened" before it.
    Peer refused("ws://" + real.host());
    ASSERT_TRUE(refused.hears("Failed"));
    EXPECT_THAT(refused.heard, ElementsAre(StartsWith("error"), "Failed"));
}

TEST(SocketClient, AcceptsOnlyATrustedCertificateForTheRightName) {
    const ::TempDir folder;
    const std::string certificate = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    // Makes a self-signed certificate that is valid for the name localhost only. The test needs
    // the openssl command on the path.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                           "-subj /CN=localhost -addext subjectAltName=DNS:localhost -out '" +
                           certificate + "' -keyout '" + key + "' 2>/dev/null")
                              .c_str()),
              0);
    const TestServer server("2", 0, {certificate, key});
    const std::string origin = "wss://localhost:" + std::to_string(server.port());
    // Has to run before trustCertificates, which is static and also affects the connections made
    // after it.
    Peer untrusting(origin);
    EXPECT_TRUE(untrusting.hears("Failed"));

    SocketClient::trustCertificates(certificate);
    // The third peer reaches the same server through server.host() instead of localhost. The
    // certificate is trusted by now, so the name alone makes it fail.
    Peer ann(origin), bob(origin), wrongName("wss://" + server.host());
    ASSERT_TRUE(ann.join("Ann") && bob.join("Bob"));
    ann.say("secret");
    EXPECT_TRUE(bob.hears("secret"));
    EXPECT_TRUE(wrongName.hears("Failed"));
}

TEST(SocketClient, JoinsFragmentsAndDropsWhatItCannotUse) {
    TestServer server("puppet");
    Peer peer("ws://" + server.host());
    ASSERT_TRUE(peer.hears("open "));
    // Forgets the events of the connection setup, so that the whole record can be compared below.
    peer.heard.clear();

    const std::string large = '"' + std::string(100'000, 'x') + '"';
    server.send(R"(42["chat","한 조각씩"])", "pieces");
    // The messages from here to "40" must leave no trace: a binary one, one of two million
    // characters, an event posing as the client's own "close", an empty one and a bare connect
    // packet. The large message after them is accepted, and its arrival shows that they have all
    // been handled.
    server.send(R"(42["chat","binary"])", "binary");
    server.send(R"(42["chat",")" + std::string(2'000'000, 'x') + "\"]");
    server.send(R"(42["close"])");
    server.send("");
    server.send("40");
    server.send(R"(42["chat",)" + large + "]");
    ASSERT_TRUE(peer.hears("xxx"));
    EXPECT_TRUE(peer.heard == std::vector<std::string>({R"(chat "한 조각씩")", "chat " + large}));

    peer.client->emit("chat", R"({"msg":)" + large + "}");
    EXPECT_TRUE(server.nextLine() == R"(42["chat",{"msg":)" + large + "}]");
    // "2" is the server's ping and "3" the answer it expects. "41" below ends the session.
    server.send("2");
    EXPECT_EQ(server.nextLine(), "3");
    server.send("41");
    EXPECT_TRUE(peer.hears("Closed"));
}

TEST(Packet, ReadsEventsAndIgnoresTheMalformed) {
    const auto read = [](Protocol protocol, const std::string& text) {
        const Packet packet = Packet::decode(protocol, text);
        return packet.kind == Packet::Kind::Ignored ? "ignored" : packet.name + "=" + packet.data;
    };
    // The 17 after "42" is an acknowledgement number and is skipped. Just the first argument is
    // kept, in compact form, and brackets inside a string do not count as nesting.
    EXPECT_EQ(read(Protocol::V1, R"(4217["a", {"b": "[[\"["}, 2])"), R"(a={"b":"[[\"["})");
    EXPECT_EQ(read(Protocol::V09, R"(5:3+::{"name":"a","args":["x:y"]})"), R"(a="x:y")");
    // Arguments that are not an array still give an event, with empty data.
    EXPECT_EQ(read(Protocol::V09, R"(5:::{"name":"a","args":5})"), "a=");
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "4", "42", "42[]", "42{}", "42[5]", "42[\"a\"", "9",
                                                            "42/other,[\"a\"]", "42[\"a\"," + deep + "]"})
        EXPECT_EQ(read(Protocol::V1, text), "ignored") << text.substr(0, 20);
    for (const std::string& text : std::vector<std::string>{"", ":", "5", "5:::", "5:::[]", "5:::{\"name\":1}",
                                                            "55:::", "1::/other", "5:::" + deep})
        EXPECT_EQ(read(Protocol::V09, text), "ignored") << text.substr(0, 20);

    // An absurd interval from the server must still come out as a positive number of milliseconds.
    EXPECT_GT(Packet::decode(Protocol::V1, R"(0{"pingInterval":-1e300})").pingIntervalMs, 0);
    EXPECT_EQ(LegacyHandshake::parse("a-B_1:60:60:websocket,xhr-polling")->sessionId, "a-B_1");
    // A session id with a slash or a line break is refused, and so is a server that does not offer
    // websocket.
    for (const char* body : {"", "<html>", "../x:60:60:websocket", "a\r\nX:60:60:websocket", "a:60:60:xhr-polling"})
        EXPECT_FALSE(LegacyHandshake::parse(body)) << body;
}

TEST(Endpoint, ReadsUrls) {
    const auto read = [](const char* url) {
        const auto endpoint = Endpoint::parse(url);
        return endpoint ? endpoint->host + " " + std::to_string(endpoint->port) + " " + endpoint->path : "none";
    };
    // The query is dropped, a missing final slash is added and the port follows from the scheme:
    // 80 for ws, 443 for wss. An IPv6 host loses its brackets.
    EXPECT_EQ(read("ws://a.example/socket.io/?transport=websocket"), "a.example 80 /socket.io/");
    EXPECT_EQ(read("wss://a.example"), "a.example 443 /");
    EXPECT_EQ(read("ws://[::1]:99/x"), "::1 99 /x/");
    // Ports run from 1 to 65535. An empty host or port and line breaks in the host are refused as
    // well.
    for (const char* url :
         {"", "http://a", "ws://", "ws://:1", "ws://a:", "ws://a:0", "ws://a:65536", "ws://a\r\nb"})
        EXPECT_EQ(read(url), "none") << url;
}

} // namespace
