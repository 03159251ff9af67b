/*
 * Drives the Facebook manager through logins, logouts, posts and raw replies, and compares what
 * its delegate hears as text. The fixture's dialogs stand for the player's choices: a test starts
 * an operation, answers the dialog and takes what was heard. A restart of the host in between
 * shows which state outlives a run. The last test covers copying a user without any host.
 */
#include "engine/core/UserDefaults.h"
#include "platform/FBManager.h"
#include "platform/FBUIBridge.h"
#include "platform/GameActivity.h"
#include "platform/jni/HostClass.h"
#include "tests/platform/Listener.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class FacebookTest : public HostFixture {
protected:
    // The manager is shared by all tests, so each one has to register its own listener.
    FacebookTest() { manager->setDelegate(&listener); }

    // Declared before the listener, which holds on to it and is built from it.
    Heard heard;
    Listener listener{heard};
    FBManager* manager = FBManager::sharedManager();
};

TEST_F(FacebookTest, ALoginBringsTheUserAndLastsUntilTheLogout) {
    // Neither a logout nor a user request is reported without a login, so the first thing heard is
    // the cancelled login.
    manager->performLogout();
    manager->fetchUserDetail();
    manager->performLogin();
    answer(1);
    EXPECT_EQ(heard.take(), "login(0,The login was cancelled.)");

    manager->performLogin();
    answer(0);
    EXPECT_EQ(heard.take(), "login(1,) user(1,100000000000001,Local Player,0,,1)");
    EXPECT_THAT(calls("fbApi"), ElementsAre(R"(["me","GET",["fields","id,name"],"me"])"));

    ASSERT_EQ(restartHost(), "");
    EXPECT_TRUE(manager->isSessionActive());
    // The session survived the restart, so a second login opens no dialog.
    manager->performLogin();
    EXPECT_TRUE(dialogs().empty());

    manager->performLogout();
    EXPECT_EQ(heard.take(), "logout(1)");
    EXPECT_EQ(dataDir().read("properties/fb_has_checked_friend_perm"), "false");
    ASSERT_EQ(restartHost(), "");
    EXPECT_FALSE(manager->isSessionActive());
    // The logout ends the session but leaves the last user's id stored.
    EXPECT_EQ(engine::UserDefaults::shared().getString("FB_CURRENT_USER_ID"), "100000000000001");
}

TEST_F(FacebookTest, APostNeedsALoginAndReportsItsOutcome) {
    // Without a login this post goes nowhere: just one postOnWall call is found below.
    manager->showPostDialog("1", "2", "3", "4", "5", "6");
    manager->performLogin();
    answer(0);
    heard.take();
    manager->showPostDialog("1", "2", "3", "4", "5", "6");
    answer(0);
    EXPECT_EQ(heard.take(), "posted(1)");
    EXPECT_THAT(calls("postOnWall"), ElementsAre(R"(["2","4","6","5"])"));
    EXPECT_TRUE(jni::HostClass("zz/velbrook/revadevirivir/base").call("onAppReqResult", true, ""));
}

TEST_F(FacebookTest, OnlyAReplyAboutExactlyThePlayerIsReported) {
    // 200,000 nested arrays would exhaust the stack of a reader that recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // A list is accepted when exactly one entry has an id. `installed` counts as true for true and
    // "true", but not for 1.
    const struct {
        const char* name;
        std::string json;
        const char* heard;
    } replies[] = {
        {"me", R"({"api":"me","id":123,"name":"🐣"})", "user(1,123,🐣,0,,0)"},
        {"me", R"({"api":"me","id":"1","installed":true,"picture":{"data":{"url":"u"}}})", "user(1,1,,1,u,0)"},
        {"me", R"({"api":"me","id":"1","installed":"true","picture":7})", "user(1,1,,1,,0)"},
        {"me", R"({"api":"me","data":[3,{"id":"2","installed":1},{"name":"no id"}]})", "user(1,2,,0,,0)"},
        {"me", R"({"api":"me","data":[{"id":"1"},{"id":"2"}]})", ""},
        {"friends", R"({"api":"friends","data":[{"id":"1"}]})", ""},
        {"scores", R"({"api":"me","id":"1"})", ""},
        {"me", R"({"api":"me","id":""})", ""},
        {"me", R"({"api":[],"id":"1"})", ""},
        {"me", R"({"id":"1"})", ""},
        {"me", R"({"api":"me","id":"1"} more)", ""},
        {"me", R"([{"api":"me","id":"1"}])", ""},
        {"me", "", ""},
        {"me", R"({"api":"me","id":"1","name":)" + deep + "}", ""},
    };
    for (const auto& reply : replies) {
        ASSERT_TRUE(jni::HostClass(kGameActivityClass).call("onFbApi", reply.name, reply.json));
        EXPECT_EQ(heard.take(), reply.heard) << reply.json.substr(0, 80);
    }
}

TEST(FacebookUserTest, OnlyAPlainCopyCarriesTheTokenAndTheScore) {
    FacebookUser user(FBUserRaw{.name = "Ann", .id = "1", .accessToken = "token"});
    // The value comes first and the field name second. This score needs more than 32 bits.
    user.saveData("5000000000", "score");
    user.saveData("1", "installed");
    // A null name is ignored, so "Ann" stays.
    user.setName(nullptr);

    EXPECT_EQ(FacebookUser(user).getAccessToken(), "token");
    EXPECT_EQ(FacebookUser(user).getScore(), 5'000'000'000);
    const auto copy = user.copyWithZone();
    EXPECT_EQ(copy->getName(), "Ann");
    EXPECT_TRUE(copy->isInstalled());
    EXPECT_EQ(copy->getAccessToken(), "");
    EXPECT_EQ(copy->getScore(), 0);
}

} // namespace
