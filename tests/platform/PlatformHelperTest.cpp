/*
 * Checks PlatformHelper against a simulated Java host, mostly by comparing the calls that reach
 * the host with the expected argument lists. The fixture supplies a small text table and game
 * data, stops the clock at a known moment and clears the call record, so a test sees just what it
 * caused itself. Some tests take the Java VM away to play an unreachable host and have to put it
 * back before they end.
 */
#include "platform/PlatformHelper.h"

#include "Classes/state/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/JavaVm.h"
#include "engine/core/UserDefaults.h"
#include "framework/KeloUtil.h"
#include "platform/Config.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kTextFile = "game-quimbodungeon-string.tsv";
// Columns are separated by tabs. The `gold` row has a hash and one placeholder more than the test
// fills, and the Kakao text takes five numbers where the SMS text takes four.
constexpr const char* kTexts = "key\ten\tko\nok\tOK\t확인\nempty\t\t\ngold\t%d gold\t금화#%d개 %s\n"
                               "msg_invitation_info_kakao_installed\tkakao %d %d %d %d %d\t\n"
                               "msg_invitation_info_kakao_not_installed\tsms %d %d %d %d\t\n";
// `lp8` is missing from `order` but present in `data`; its message is expected on the last of the
// seven evenings.
constexpr const char* kGameData = R"({
    "localpush": {"order": ["lp1"], "data": {"lp1": {"msg": "Come back"}, "lp8": {"msg": "Last call"}}},
    "setting": {"recommend_reward_step_gold": 100, "recommend_reward_last_gold": 900, "recommend_count": 3,
                "recommend_limit_per_day": 7}})";

class Helper : public HostFixture {
protected:
    Helper() {
        resources.write(kTextFile, kTexts);
        engine::files::setRoot(resources.path());
        // The clock has to be under manual control and set before the user data is loaded, so that
        // nothing depends on the real date.
        engine::clock::setManual(true);
        setTime(5, 10, 0, 0);
        data.parseGameDataFromJSON(kGameData);
        data.loadUserData();
        // Comes last, to drop the calls made by the setup.
        forgetCalls();
    }

    /// A moment in March 2025, whose 5th is a Wednesday.
    static void setTime(int day, int hour, int minute, int second) {
        std::tm time{};
        // `tm_year` counts from 1900 and `tm_mon` from 0, so 2 is March. An `tm_isdst` of -1 lets
        // `mktime` work out daylight saving for the local zone.
        time.tm_year = 2025 - 1900, time.tm_mon = 2, time.tm_mday = day, time.tm_isdst = -1;
        time.tm_hour = hour, time.tm_min = minute, time.tm_sec = second;
        engine::clock::set(static_cast<double>(std::mktime(&time)));
    }
    static void installKakao() {
        JNIEnv* env = engine::JavaVm::environment("test");
        jclass kakao = env->FindClass("zz/velbrook/NxGameKakaoLink");
        // Sets a static field of the Java class, so no object is needed.
        env->SetStaticBooleanField(kakao, env->GetStaticFieldID(kakao, "pretendInstalled", "Z"), true);
        // Native code that does not return to Java has to release its local references itself.
        env->DeleteLocalRef(kakao);
    }

    TempDir resources;
    // Both singletons are fetched before the constructor body runs, at which point the text file
    // and the game data are not in place yet.
    PlatformHelper& helper = *PlatformHelper::sharedHelper();
    DataManager& data = *DataManager::sharedManager();
};

} // namespace

TEST_F(Helper, DisplayTextsAreReadOnceAndForbiddenWordsUntilThereAreSome) {
    KeloUtil::setCurrentLanguageCode("ko");
    const char* key = "unknown";
    // Compares pointers, not characters: an unknown key comes back as the very same pointer.
    EXPECT_EQ(helper.getLocalizedString(key), key);
    // A row with an empty cell counts as found, so the key is not shown in its place.
    EXPECT_STREQ(helper.getLocalizedString("empty"), "");
    // The hash becomes a line break, 5 fills `%d`, and `%s`, for which no argument is given, stays
    // as it is.
    EXPECT_EQ(localized("gold", 5), "금화\n5개 %s");
    KeloUtil::setCurrentLanguageCode("en");
    // Still Korean after the switch to English, because the table was kept from the first read.
    EXPECT_EQ(localized("ok"), "확인");

    EXPECT_THAT(helper.getForbiddenStringTable(), IsEmpty());
    // The empty result above is not kept, so the file is picked up once it exists. Its hash stays
    // a hash, unlike in display texts.
    resources.write("game-quimbodungeon-forbidden_string.tsv", "id\ten\n1\tb#d\n");
    EXPECT_EQ(helper.getForbiddenStringTable(), (TextTable{{"1", "b#d"}}));
}

TEST_F(Helper, NightAndRechargeFollowTheLocalClock) {
    // With the minute at 59, 5:59 is still night and 17:59 still day, which puts the borders at
    // 6:00 and 18:00.
    for (const auto& [hour, night] : {std::pair{5, true}, {6, false}, {17, false}, {18, true}, {23, true}}) {
        setTime(5, hour, 59, 0);
        EXPECT_EQ(helper.isNight(), night) << hour;
        EXPECT_EQ(helper.getCurrentWeekday(), 3);
        // The recharge falls on the next day at 18:00 for all five hours, even at 5:59, when 18:00
        // of the same day is still ahead.
        EXPECT_EQ(helper.getNextItemRechargeTime(), "20250306180000");
    }
    // The exact second is not enough; the time has to have passed.
    setTime(6, 18, 0, 0);
    EXPECT_FALSE(helper.checkItemRecharged("20250306180000"));
    setTime(6, 18, 0, 1);
    EXPECT_TRUE(helper.checkItemRecharged("20250306180000"));
}

TEST_F(Helper, NotificationsAreReplacedBySevenEvenings) {
    helper.addLocalpush();
    // The old notifications go first, or the removal would take the new ones with it.
    EXPECT_EQ(calls().front().method, "removeAllLocalPushes");
    const std::vector<std::string> added = calls("addLocalPush");
    ASSERT_THAT(added, SizeIs(7));
    // The clock stands at the 5th, so the evenings run from the 6th to the 12th, at 18:00.
    EXPECT_EQ(added[0], R"(["20250306180000","20250306180000","Come back",1,""])");
    EXPECT_EQ(added[6], R"(["20250312180000","20250312180000","Last call",1,""])");
}

TEST_F(Helper, AnUnreachableHostGivesNoTimeAndNoCrash) {
    JavaVM* vm = engine::JavaVm::get();
    engine::JavaVm::set(nullptr);
    helper.addLocalpush();
    EXPECT_EQ(helper.getNextItemRechargeTime(), "");
    EXPECT_FALSE(helper.checkItemRecharged(""));
    // The expectations above do not return early, so the VM is put back even when one fails.
    engine::JavaVm::set(vm);
}

TEST_F(Helper, AnswersReachTheDelegateOnlyWhileItLives) {
    struct Screen : PlatformHelperDelegate {
        explicit Screen(std::string& heard) : heard(heard) {}
        void onCloseATTPopup() override { heard += "closed "; }
        void onEligibleAllContents(bool eligible) override { heard += strutil::toString(eligible); }
        std::string& heard;
    };
    std::string heard;
    auto screen = std::make_unique<Screen>(heard);
    helper.setDelegate(screen.get());
    // The screen is destroyed after the first round without a `setDelegate(nullptr)`, so in the
    // second round the helper must already know that it is gone.
    for (int round = 0; round < 2; ++round, screen.reset()) {
        helper.showATTPopup();
        helper.checkEligibleAllContents();
        pump();
        if (!dialogs().empty())
            answer(0);
    }
    EXPECT_EQ(heard, "closed true");
}

TEST_F(Helper, WithoutKakaoAnAcceptedInvitationGoesBySms) {
    // Button 1 declines and button 0 accepts, so two questions lead to a single SMS.
    for (const int button : {1, 0}) {
        helper.onInviteBtn();
        ASSERT_THAT(dialogs(), SizeIs(1));
        // 100 and 900 are the step and last rewards from `kGameData`; the daily limit of 7 appears
        // in the Kakao text but not here.
        EXPECT_EQ(dialogs().back().message, "sms 100 3 3 900");
        answer(button);
    }
    EXPECT_THAT(calls("sendInvitationWithSMS"), ElementsAre(R"(["msg_invitaion_sms"])"));
}

TEST_F(Helper, KakaoCarriesThreeInvitationsADay) {
    installKakao();
    for (int sent = 0; sent < 3; ++sent) {
        helper.onInviteBtn();
        EXPECT_EQ(dialogs().back().message, "kakao 100 7 3 3 900");
        answer(0);
        // Opening the link does not count as an invitation; the test confirms it by hand.
        data.invitationConfirmed();
    }
    EXPECT_THAT(calls("openAppLink"), testing::Each(R"(["appname","msg_invitation_kakao","",""])"));
    // Two entries for each of the three invitations, the second of which carries the iOS link.
    ASSERT_THAT(calls("addMetaData"), SizeIs(6));
    EXPECT_THAT(calls("addMetaData")[1], HasSubstr(config::kIosSchemeLink));
    EXPECT_THAT(calls("sendInvitationWithSMS"), IsEmpty());

    helper.onInviteBtn(); // no reward is left, so nothing is asked
    // Goes by SMS although Kakao is installed.
    EXPECT_THAT(calls("sendInvitationWithSMS"), SizeIs(1));
}

TEST_F(Helper, OpensTheStorePage) {
    helper.openAppStoreLink("some.app", "scheme");
    EXPECT_THAT(calls("installApp"), ElementsAre(R"(["googlemarket","some.app","",""])"));
}

TEST_F(Helper, MigrationTakesTheHostsRecordOnlyWhenThereIsOne) {
    data.gainGold(70);
    data.saveUserData(false);
    // Memory now holds 75 gold and the stored record 70, which tells the two apart below.
    data.gainGold(5);

    JavaVM* vm = engine::JavaVm::get();
    engine::JavaVm::set(nullptr);
    helper.migrateData();
    engine::JavaVm::set(vm);
    // Without a host the gold in memory stays untouched, and the failed try does not keep the next
    // one from migrating.
    EXPECT_EQ(data.getUserGold(), 75);

    helper.migrateData(); // the desktop host hands back the stored record
    EXPECT_EQ(data.getUserGold(), 70);
    EXPECT_TRUE(engine::UserDefaults::shared().getBool("data_migrated"));
}
