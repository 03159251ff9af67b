// The activity's reports that reach into the rules.
#include "Classes/state/DataManager.h"
#include "platform/GameActivity.h"
#include "platform/PlatformHelper.h"
#include "platform/TapjoyCredit.h"
#include "platform/jni/HostClass.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ActivityTest : public HostFixture, public PlatformHelperDelegate {
protected:
    // Starts without a record, so a credit that comes before one is loaded can be tested.
    ActivityTest() {
        data.setUserData(nullptr);
        EXPECT_TRUE(data.parseGameDataFromJSON("{}"));
        TapjoyCredit::setObserver([this](int amount) { shown.push_back(amount); });
    }
    ~ActivityTest() override {
        // The observer holds this fixture's address, so it has to go before the fixture does.
        TapjoyCredit::setObserver({});
        data.setUserData(nullptr);
    }

    static void credit(int amount) {
        EXPECT_TRUE(jni::HostClass(kGameActivityClass).call("onGATapJoyCharged", amount));
    }
    // Drops the record in memory and loads it again, so the number is what was saved. It also
    // leaves a record loaded, which the credits that follow rely on.
    int savedGold() {
        data.setUserData(nullptr);
        data.loadUserData();
        return data.getUserGold();
    }
    void onEligibleAllContents(bool eligible) override { eligibility.push_back(eligible); }

    DataManager& data = *DataManager::sharedManager();
    std::vector<int> shown;
    std::vector<bool> eligibility;
};

TEST_F(ActivityTest, ACreditInRangeIsAnnouncedAndSavedAtOnce) {
    const int before = savedGold();
    // The values sit on both sides of the limits: 1 and 999999 count, while -1, 0 and 1000000 are
    // ignored. The gold therefore grows by 1 + 999999 = 1000000.
    for (const int amount : {-1, 0, 1, 999999, 1000000})
        credit(amount);
    EXPECT_EQ(savedGold(), before + 1000000);
    EXPECT_THAT(shown, ElementsAre(1, 999999));
    EXPECT_EQ(dialogs().size(), 2u);
    EXPECT_THAT(calls("addLogArgs"), ElementsAre(R"(["gold","1"])", R"(["gold","999999"])"));
    EXPECT_THAT(calls("sendLog"), ElementsAre(R"(["tapjoy_charged"])", R"(["tapjoy_charged"])"));
}

TEST_F(ActivityTest, AnEarlyCreditWaitsForTheRecordAndIsPaidOnce) {
    dataDir().write("properties/userdata", R"({"level":3,"gold":40})");
    credit(2);
    EXPECT_TRUE(dialogs().empty());
    // Loading the record pays the waiting credit, 40 + 2. The second load still gives 42, so the
    // payment was saved and the credit is no longer waiting.
    EXPECT_EQ(savedGold(), 42);
    EXPECT_EQ(savedGold(), 42);
}

TEST_F(ActivityTest, RegainedFocusConfirmsAnInvitation) {
    data.loadUserData();
    GASendInvitationWithSMS("Come and play");
    host().setFocused(false);
    pump();
    // Opening the message does not count as an invitation; losing the focus and getting it back
    // does.
    EXPECT_EQ(data.getNumberOfInviteSent(), 0);
    host().setFocused(true);
    pump();
    EXPECT_EQ(data.getNumberOfInviteSent(), 1);
}

TEST_F(ActivityTest, ThePlayerAnswersTheEligibilityQuestion) {
    PlatformHelper::sharedHelper()->setDelegate(this);
    // Button 0 means yes and button 1 means no.
    for (const int button : {0, 1}) {
        GACheckEligibleAllContents();
        answer(button);
    }
    EXPECT_THAT(eligibility, ElementsAre(true, false));
}

} // namespace
