/*
 * Gives each test a fresh player in the small game, with time, dice and language fixed. The
 * managers are shared and outlive a test, so construction loads them and destruction empties them
 * again. A restart does both around a restart of the host, which leaves only stored data to carry
 * over.
 */
#include "tests/state/StateFixture.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/KeloUtil.h"
#include "platform/PlayerAPIManager.h"
#include "tests/state/SmallGame.h"

#include <ctime>

StateFixture::StateFixture() {
    m_resources.write("game-quimbodungeon-string.tsv", kSmallGameTexts);
    engine::files::setRoot(m_resources.path());
    engine::clock::setManual(true);
    setTime(5, 12);
    engine::random::seed(1);
    speak("en");

    data.setChatLink(&chat);
    screen.startObservingState();
    EXPECT_TRUE(data.parseGameDataFromJSON(kSmallGameData));
    EXPECT_TRUE(data.loadUserData());
    // Comes last, so that tests see only the calls they cause themselves.
    forgetCalls();
}

StateFixture::~StateFixture() {
    forgetPlayer();
    data.setChatLink(nullptr);
    // The source set by willRoll captures this fixture and must not outlive it.
    engine::random::setSource({});
}

void StateFixture::forgetPlayer() {
    data.startTimer(); // takes the place of a start that is still pending
    data.stopTimer();
    data.setUserData(nullptr);
    quests.dropReceivedQuests();
}

bool StateFixture::restart() {
    forgetPlayer();
    chat.user = {};
    EXPECT_EQ(restartHost(), "");
    // The quests are loaded last, after the player's record, and do not affect the result, which
    // speaks for the record alone.
    const bool intact = data.loadUserData();
    data.LoadChatUserInfo(chat.user);
    data.loadReceivedQuest();
    return intact;
}

void StateFixture::logIn() {
    PlayerAPIManager::sharedManager()->registerToRealm(PlayerAPIManager::kRealm);
    pump();
}

engine::Ref<engine::Dictionary> StateFixture::saved() const {
    return parsed(dataDir().read("properties/userdata"));
}

Texts StateFixture::sent(const std::string& method) const {
    Texts lines;
    for (const std::string& json : calls(method)) {
        const auto args = JsonConverter::sharedConverter()->arrayFrom(json);
        std::string line;
        // Arguments are joined with bars, so "a" and 3 become "a|3"; the whole number is the
        // fallback handed to toText.
        for (const engine::Object* arg : *args)
            line += (line.empty() ? "" : "|") + tree::toText(arg, std::to_string(tree::toInt(arg)));
        lines.push_back(line);
    }
    return lines;
}

Texts StateFixture::messages() const {
    Texts texts;
    for (const HostDialog& dialog : dialogs())
        texts.push_back(dialog.message);
    return texts;
}

void StateFixture::setTime(int day, int hour) {
    std::tm time{};
    time.tm_year = 2025 - 1900;
    // Months count from 0, so this is March. The -1 below lets mktime decide on daylight saving
    // for the local time.
    time.tm_mon = 2;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_isdst = -1;
    engine::clock::set(static_cast<double>(std::mktime(&time)));
}

void StateFixture::play(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        // The clock moves before the tick, so timers run at the new second. Advancing the clock
        // alone, as some tests do, runs no timers.
        engine::clock::advance(1);
        engine::Scheduler::shared().tick(1);
    }
}

void StateFixture::speak(const std::string& language) {
    KeloUtil::setCurrentLanguageCode(language);
}

void StateFixture::willRoll(std::deque<uint32_t> numbers) {
    // Rolls left over from the previous call are noticed here, when the next list is set.
    EXPECT_THAT(m_rolls, IsEmpty()) << "fewer rolls than expected";
    m_rolls = std::move(numbers);
    engine::random::setSource([this] {
        if (m_rolls.empty()) {
            ADD_FAILURE() << "more rolls than expected";
            return 0u;
        }
        const uint32_t number = m_rolls.front();
        m_rolls.pop_front();
        return number;
    });
}
