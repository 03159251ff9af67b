// Starting the host, its property store and its clock.
#include "engine/core/Clock.h"
#include "platform/Config.h"
#include "platform/services/NxGamePatcher.h"
#include "platform/services/NxGameProperty.h"
#include "platform/services/NxGameUtils.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// Both services are shared instances, so these pointers stay usable across restartHost.
class JavaHostTest : public HostFixture {
protected:
    NxGameProperty* store = NxGameProperty::sharedInstance();
    NxGameUtils* utils = NxGameUtils::sharedInstance();
};

/// Writes beyond this many bytes fail while it lives, as they do on a full disk.
class DiskLimit {
public:
    // Only the soft limit is lowered. The hard limit keeps its value, so the destructor is allowed
    // to raise the soft one again.
    explicit DiskLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before); // the VM ignores the signal that comes with it
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

TEST_F(JavaHostTest, ValuesArePlainFilesThatOutliveTheRun) {
    const std::string record = "{\n\t\"name\": \"🐣 퀸보\"\n}";
    store->setString("userdata", record);
    store->setBool("flag", true);
    store->setInt("count", -7);
    store->setDouble("share", 0.1);
    ASSERT_EQ(restartHost(), "");

    EXPECT_EQ(dataDir().read("properties/userdata"), record);
    EXPECT_EQ(store->getString("userdata", ""), record);
    EXPECT_TRUE(store->getBool("flag", false));
    EXPECT_EQ(store->getInt("count", 0), -7);
    EXPECT_EQ(store->getDouble("share", 0), 0.1);
    EXPECT_EQ(store->getString("absent", "fallback"), "fallback");
    // A stored value of the wrong kind gives the fallback: the record is no number, so 3 comes
    // back, and -7 is no boolean, so true does.
    EXPECT_EQ(store->getInt("userdata", 3), 3);
    EXPECT_TRUE(store->getBool("count", true));
}

TEST_F(JavaHostTest, NoKeyLeadsOutOfTheFolderOrOntoAnother) {
    // The list mixes paths, reserved names, an empty key and a pair that a careless escape would
    // merge: "a/b" and "a%2fb".
    const std::vector<std::string> keys = {
        "../escape", dataDir().path() / "escape", "..", ".", "", "%", ".writing", "a/b", "a%2fb", "열쇠"};
    // All keys are written before any is read, so two keys sharing a file would show as a wrong
    // value.
    for (const std::string& key : keys)
        store->setString(key, "of " + key);
    for (const std::string& key : keys)
        EXPECT_EQ(store->getString(key, ""), "of " + key);
    EXPECT_FALSE(fs::exists(dataDir().path() / "escape"));
    // Ten keys make exactly ten files, with nothing left over from writing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir().path() / "properties"), {}), std::ssize(keys));
}

TEST_F(JavaHostTest, AFailedWriteKeepsTheOldValueAndTellsThePlayerOnce) {
    // The size limit below applies to every file this process writes, so the host is restarted
    // without a log file path.
    settings.hostLogFile.clear();
    ASSERT_EQ(restartHost(), "");
    const std::string big(2'000'000, 'x');
    // The limit is 1,000,000 bytes: "old" fits, while the text of 2,000,000 does not.
    const DiskLimit limit(big.size() / 2);
    store->setString("userdata", "old");
    store->setString("userdata", big);
    store->setString("userdata", big);
    EXPECT_EQ(store->getString("userdata", ""), "old");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_THAT(dialogs()[0].message, HasSubstr("could not be saved"));
    // A failed write leaves no partial file beside the old value.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir().path() / "properties"), {}), 1);

    // A write that succeeds ends the trouble, so the next failure opens a second dialog.
    store->setString("userdata", "new");
    store->setString("userdata", big);
    EXPECT_EQ(dialogs().size(), 2u) << "trouble that comes back is news again";
}

TEST_F(JavaHostTest, AnUnreadableValueStopsTheStart) {
    const fs::path file = dataDir().path() / "properties/userdata";
    // Three ways to be unreadable: a folder in the file's place, a link to nothing, and bytes that
    // are not UTF-8.
    const std::function<void()> damages[] = {[&] { fs::create_directory(file); },
                                             [&] { fs::create_symlink("nowhere", file); },
                                             [&] { dataDir().write("properties/userdata", "{\xFF}"); }};
    for (const auto& damage : damages) {
        damage();
        EXPECT_THAT(restartHost(), HasSubstr(file.string() + " cannot be read"));
        // This removes the link itself or the empty folder, which clears the way for the next
        // damage.
        EXPECT_TRUE(fs::remove(file));
    }
    EXPECT_EQ(restartHost(), "");
}

TEST_F(JavaHostTest, AValueThatTurnsUnreadableEndsTheRunAndIsNotOverwritten) {
    dataDir().write("properties/userdata", "{\xFF}");
    // The failed read comes first and ends the run. The write after it must not replace the
    // player's damaged record.
    store->getString("userdata", "");
    store->setString("userdata", "a new player");
    EXPECT_TRUE(host().leaveRequested());
    EXPECT_THAT(host().failure(), HasSubstr("cannot be read"));
    EXPECT_EQ(dataDir().read("properties/userdata"), "{\xFF}");
}

TEST_F(JavaHostTest, ASecondGameOnTheFolderIsRefused) {
    // A lock that belongs to an open file conflicts even with this process, and so plays the other game.
    const int other = ::open((dataDir().path() / ".lock").c_str(), O_RDWR);
    // Zero start and length cover the whole file, and a lock of this kind requires a zero process
    // id.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    EXPECT_NE(fcntl(other, F_OFD_SETLK, &lock), 0);
    // Stopping the host releases its lock, so the same request now succeeds.
    stopHost();
    ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
    EXPECT_THAT(restartHost(), HasSubstr("Another game is already running"));
    ::close(other);
    EXPECT_EQ(restartHost(), "");
}

TEST_F(JavaHostTest, TheDataFolderMayHaveAnyNameButMustBeAFolder) {
    // Neither of these two folders exists yet, so the host has to create both.
    settings.dataDir = dataDir().path() / "세이브 폴더/🐣";
    ASSERT_EQ(restartHost(), "");
    store->setString("key", "value");
    EXPECT_EQ(dataDir().read("세이브 폴더/🐣/properties/key"), "value");

    settings.dataDir = dataDir().write("file", "");
    EXPECT_THAT(restartHost(), HasSubstr("not a folder"));
    // The data folder is still a plain file here, yet the message is about the missing host.jar.
    settings.installDir = dataDir().path();
    EXPECT_THAT(restartHost(), HasSubstr("host.jar"));
}

TEST_F(JavaHostTest, TheCalendarFollowsTheGameClockInTheLocalZone) {
    // Standard time is one hour ahead of UTC and summer time two, starting on the last Sunday in
    // March.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    engine::clock::setManual(true);
    engine::clock::set(1711843199.5); // half a second before midnight UTC, on the night the clocks go forward
    EXPECT_EQ(utils->timeFrom1970(), 1711843199.5);
    EXPECT_EQ(utils->getTimeZoneOffsetInSec(), 3600);
    EXPECT_EQ(utils->getLocalTimeWithDelta(0), "20240331005959");
    // Adding 86,400 seconds crosses the change to summer time, so the clock shows 01:59:59 and not
    // 00:59:59.
    EXPECT_EQ(utils->getLocalTimeWithDelta(86400), "20240401015959");
    engine::clock::advance(1);
    EXPECT_EQ(utils->getLocalTimeWithDelta(0), "20240331010000");
    EXPECT_EQ(utils->convertTimeFrom1970Time(0), "19700101010000");
    EXPECT_EQ(utils->getTimeWithDelta("20240228235959", 1), "20240229000000");
    // The clock jumps from 02:00 to 03:00 that night, so 01:30 to 03:30 is one hour.
    EXPECT_EQ(utils->getElapsedTimeInSec("20240331013000", "20240331033000"), 3600);
    EXPECT_EQ(utils->getElapsedTimeInSec("20240101000200", "20240101000000"), -120);
    // 124 years are about 3.9 thousand million seconds, more than an int holds, so the result
    // stops at the largest int.
    EXPECT_EQ(utils->getElapsedTimeInSec("19000101000000", "20240101000000"), INT_MAX);
    // Empty, too short, a thirteenth month and a stray letter: each gives 0 or an empty text.
    for (const char* text : {"", "2024", "20241301000000", "2024010100000x"}) {
        EXPECT_EQ(utils->getElapsedTimeInSec(text, "20240101000000"), 0) << text;
        EXPECT_EQ(utils->getTimeWithDelta(text, 1), "") << text;
    }
    // The manual clock and the time zone belong to the whole process, so both are put back for
    // later tests.
    engine::clock::setManual(false);
    unsetenv("TZ");
    tzset();
}

TEST_F(JavaHostTest, TheVmLeavesTheGameItsStack) {
    // Three megabytes of stack are touched from the top down in steps of 1024. The size is a
    // multiple of the step, so `left` ends at exactly zero. Being volatile keeps the writes from
    // being dropped.
    volatile char deep[3 << 20];
    for (size_t left = sizeof deep; left > 0; left -= 1024)
        deep[left - 1] = 0;
    EXPECT_EQ(utils->getAppVersion(), config::kAppVersion);
}

TEST_F(JavaHostTest, LeavingIsReportedWithItsReason) {
    EXPECT_FALSE(host().leaveRequested());
    utils->terminateApp();
    EXPECT_TRUE(host().leaveRequested());
    // Leaving on request has no failure text, which tells it apart from a run ended by an error.
    EXPECT_EQ(host().failure(), "");

    // A missing game data file does not stop the start. The failure appears once the list is asked
    // for.
    settings.gameDataFile = dataDir().path() / "absent.json";
    ASSERT_EQ(restartHost(), "");
    EXPECT_EQ(NxGamePatcher::sharedInstance()->getListConfig(), "");
    EXPECT_THAT(host().failure(), HasSubstr("absent.json"));
}

} // namespace
