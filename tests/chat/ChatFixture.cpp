/*
 * Prepares the chat for tests with its own text tables, a little game data, a manual clock and a
 * scheduler ticked by hand. A test calls start or enter, acts through the chat manager, and then
 * looks at the chat lines or at what the two listeners wrote down. The manager is shared by the
 * whole process, so it is finalised after each test to keep its state from the next one.
 */
#include "tests/chat/ChatFixture.h"

#include "Classes/state/DataManager.h"
#include "chat/CurrentManager.h"
#include "chat/JsonManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "platform/Config.h"

namespace {
// The stage is open from 18:00:00 to 23:59:59 and so is closed at noon, when a test begins.
constexpr const char* kGameData = R"({
"monster": {"data": {"m1": {"name": "Sprout", "grade": "N"}, "m2": {"name": "Bloom", "grade": "R"}}},
"stage": {"data": {"stage8": {"open_time": "180000", "close_time": "235959"}}}})";

// Columns are separated by tabs. The welcome holds a backslash and an n, not a line break, and is
// expected on screen as two lines.
constexpr const char* kTexts = "id\ten\n"
                               "time_pm\t%d PM\n"
                               "str.chat.msg.channel.welcome\tWelcome\\n%s\n"
                               "str.chat.notice.no.repeat\tOnly %d times\n"
                               "str.chat.command.ban\tBanned:\n"
                               "str.chat.command.unban\tUnbanned:\n"
                               "str.chat.command.invalid\tWhat?\n"
                               "str.chat.announce.gain.monster\t%s caught %s\n"
                               "str.chat.announce.evo.monster\t%s made %s a %s\n"
                               "str.chat.announce.max.monster\t%s raised %s\n"
                               "str.chat.announce.clear.dungeon\t%s cleared %s\n"
                               "str.chat.announce.open.zombieroad\tZombies until %s\n";
} // namespace

void ChatFixture::Listener::OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) {
    const std::string number = std::to_string(value);
    // An item with value 3 and text "hi" becomes "3 hi". Without an item, a channel change to 12
    // becomes "channel 12" and any other kind "refresh".
    told.push_back(item ? number + " " + item->text
                        : kind == ChatDelegateMsgType::ChannelChanged ? "channel " + number : "refresh");
}

ChatFixture::ChatFixture() {
    m_resources.write("game-quimbodungeon-string.tsv", kTexts);
    m_resources.write("game-quimbodungeon-forbidden_string.tsv", "id\ten\nw1\tdarn\n");
    engine::files::setRoot(m_resources.path());
    engine::device().language = "en";
    engine::clock::setManual(true);
    setHour(12);
    EXPECT_TRUE(DataManager::sharedManager()->parseGameDataFromJSON(kGameData));
}

// The listeners and the folder are members, so they still exist while the managers are finalised
// here.
ChatFixture::~ChatFixture() {
    NxChatManager::Finalize();
    JsonManager::Finalize();
}

void ChatFixture::start(const std::string& host) {
    config::setChatHost(host);
    NxChatManager::Initialize(9999, 100, "app", "here", 5);
    NxChatManager::UpdateUserName("Me");
    // The delegates can be attached only now, since Initialize makes the manager that takes them.
    NxChatManager::CurrentManager()->SetDialogDelegate(&window);
    NxChatManager::CurrentManager()->SetFloatingBarDelegate(&bar);
}

void ChatFixture::enter(const std::string& host) {
    start(host);
    EXPECT_TRUE(NxChatManager::Connect());
    // The room number fills the %s of the welcome text, so this also checks that the user landed
    // in room 0001.
    EXPECT_TRUE(shows("Welcome\n0001"));
}

ChatFixture::Texts ChatFixture::lines() {
    Texts texts;
    for (const auto& item : NxChatManager::GetChatList())
        texts.push_back(item->text);
    return texts;
}

bool ChatFixture::shows(const std::string& line, long times) {
    // The list is read anew at each check, and more matches than asked for also pass.
    return until([&] { return std::ranges::count(lines(), line) >= times; });
}

void ChatFixture::pass(float seconds) {
    constexpr int kFramesToDrain = 400;
    // This tick carries all the time; the 400 after it carry 0 seconds, so they drain the queue
    // without moving game time further.
    engine::Scheduler::shared().tick(seconds);
    for (int frame = 0; frame < kFramesToDrain; ++frame)
        engine::Scheduler::shared().tick(0);
}

void ChatFixture::setHour(int hour) {
    std::tm time{};
    // Years count from 1900 and the month stays 0, which makes the date 5 January 2025.
    time.tm_year = 125;
    time.tm_mday = 5;
    time.tm_hour = hour;
    // Lets mktime work out whether summer time applies, so the hour is meant as local time.
    time.tm_isdst = -1;
    engine::clock::set(static_cast<double>(std::mktime(&time)));
}
