// The typed call helper: failures, texts and references.
#include "engine/core/Log.h"
#include "platform/GameActivity.h"
#include "platform/jni/HostClass.h"
#include "platform/services/NxGameAudioPlayer.h"
#include "platform/services/NxGameProperty.h"
#include "tests/support/HostFixture.h"

#include "engine/core/UserDefaults.h"

#include <gmock/gmock.h>

#include <thread>

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr jni::HostClass kSystem("java/lang/System");
constexpr jni::HostClass kInteger("java/lang/Integer");
constexpr jni::HostClass kCharacter("java/lang/Character");

class HostCallTest : public HostFixture {
protected:
    // The sink keeps every log line as "tag: text" for the tests to search.
    HostCallTest() {
        engine::log::setSink(
            [this](auto, const std::string& tag, const std::string& line) { logged.push_back(tag + ": " + line); });
    }
    // The sink captures this object, so it has to be removed before the object is gone.
    ~HostCallTest() override { engine::log::setSink({}); }

    // Java's getProperty returns its second argument when the property is not set, so the text
    // crosses into Java and back unchanged.
    static std::string throughJava(const std::string& text) {
        return kSystem.get<std::string>("getProperty", "absent", text);
    }

    std::vector<std::string> logged;
};

TEST_F(HostCallTest, EachKindOfFailureIsLoggedAndGivesTheFailureValue) {
    EXPECT_EQ(jni::HostClass("zz/velbrook/NxGameAbsent").getOr(-1, "getInt"), -1);
    EXPECT_THAT(logged, Contains("NxGameAbsent: Failed to find class of zz/velbrook/NxGameAbsent"));

    EXPECT_FALSE(kSystem.call("absent", 1));
    EXPECT_THAT(logged, Contains("System: Failed to find static method id of absent"));

    EXPECT_EQ(kInteger.getOr(-1, "parseInt", "twelve"), -1);
    EXPECT_THAT(logged.back(), HasSubstr("NumberFormatException"));
    // Java rejects an empty property name with an exception, which gives the failure value. A
    // missing property gives null, which becomes an empty text.
    EXPECT_EQ(kSystem.getOr<std::string>("failed", "getProperty", ""), "failed");

    EXPECT_EQ(kSystem.getOr<std::string>("failed", "getProperty", "absent"), "") << "a null string is no failure";
    EXPECT_EQ(kInteger.getOr(-1, "parseInt", "12"), 12) << "no exception is left pending";
}

TEST_F(HostCallTest, AnUnreachableHostNeverGivesTheCallersFallback) {
    // Kept so that the host can be reached again in the second half, and by later tests.
    JavaVM* vm = engine::JavaVm::get();
    engine::JavaVm::set(nullptr);
    NxGameProperty* store = NxGameProperty::sharedInstance();
    // The fallback is applied in Java, so without a VM a fixed value is returned instead: false,
    // an empty text or -1.
    EXPECT_FALSE(store->getBool("key", true));
    EXPECT_EQ(store->getString("key", "fallback"), "");
    EXPECT_EQ(store->getInt("key", 5), -1);
    EXPECT_EQ(store->getDouble("key", 5), -1.0);
    EXPECT_EQ(NxGameAudioPlayer::sharedInstance()->getTotalPlayTime(), -1.0);
    EXPECT_EQ(NxGameAudioPlayer::sharedInstance()->getCurrentPlayTime(), -1.0);
    GASendInvitationWithSMS("Come and play");
    // The invitation is noted as sent only when the call to Java succeeds.
    EXPECT_FALSE(engine::UserDefaults::shared().getBool("send_invitation"));

    engine::JavaVm::set(vm);
    GASendInvitationWithSMS("Come and play");
    EXPECT_TRUE(engine::UserDefaults::shared().getBool("send_invitation"));
}

TEST_F(HostCallTest, ValidTextSurvivesBothWaysAndTheRestIsReplaced) {
    for (const std::string& text : {std::string(), std::string("퀸보 クインボ 🐣 end"), std::string("a\0b", 3)})
        EXPECT_EQ(throughJava(text), text);
    EXPECT_EQ(kCharacter.get<std::string>("toString", 0x1F423), "🐣");

    // One broken sequence becomes one replacement character, whether it is a stray byte, a cut-off
    // start or an encoded surrogate of three bytes.
    EXPECT_EQ(throughJava("a\xFFz"), "a\uFFFDz");
    EXPECT_EQ(throughJava("cut \xF0\x9F"), "cut \uFFFD");
    EXPECT_EQ(throughJava("\xED\xA0\xBDz"), "\uFFFDz");
    EXPECT_EQ(kCharacter.get<std::string>("toString", 0xD83D), "\uFFFD");
    EXPECT_EQ(kCharacter.get<std::string>("toString", 0xDC23), "\uFFFD");
}

// Each loop passes more through the VM than its heap holds, so one reference kept per call would exhaust it.
TEST_F(HostCallTest, ALongRunOfCallsKeepsNoReference) {
    // 2,000 rounds of 50,000 characters make 100 million characters per loop.
    const std::string text(50'000, 'x');
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(throughJava(text).size(), text.size()) << i;
    for (int i = 0; i < 2000; ++i) {
        kInteger.get<int>("parseInt", text); // its exception quotes the text
        ASSERT_THAT(logged.back(), HasSubstr("NumberFormatException")) << i;
        // Clearing makes sure that the line checked in the next round comes from that round.
        logged.clear();
    }
}

TEST_F(HostCallTest, AnotherThreadIsAttachedOnDemand) {
    int result = 0;
    std::thread([&] {
        result = kInteger.get<int>("parseInt", "7");
        // A native thread attached to the VM has to detach before it ends.
        engine::JavaVm::get()->DetachCurrentThread();
    }).join();
    EXPECT_EQ(result, 7);
}

} // namespace
