/*
 * Runs the shipped chat bar and chat window without a connection and checks what they show and
 * which touches they take. The fixture puts a bar into a holder node on the scene. A received line
 * goes into the manager's shared list, then to the window if one is open, then to the bar, and one
 * frame passes before the test looks. Buttons are pressed by selector and need pauses in between,
 * because a window that has just opened cannot be closed yet and a text field holds back touches
 * for a while. The touch dispatcher and the focused text field are global, so several tests check
 * that they are released however the window goes.
 */
#include "Classes/state/DataManager.h"
#include "chat/ChatDialog.h"
#include "chat/ChatFloatingBar.h"
#include "chat/ChatLook.h"
#include "chat/NxChatManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "framework/StringUtil.h"
#include "platform/Nodes.h"
#include "tests/support/ShippedGameFixture.h"

using namespace engine;
using namespace NxChatManager;

namespace {

// The avatar is the hash of the monster's name. Without a name it is 0, for which the bar has an
// icon of its own, different from the one for a hash it does not know.
ChatItem userLine(const std::string& name, const std::string& text, const std::string& monster = {}) {
    ChatItem item(ChatItem::kUser, text);
    item.name = name;
    item.avatar = monster.empty() ? 0 : StringUtil::GetHashCode(monster);
    return item;
}

/// The shipped bar and window, for a user who has a nickname and no connection. Lines stay for two seconds.
class ChatViews : public ShippedGameFixture {
protected:
    ChatViews() {
        Initialize(9999, 100, "test", "others", 2);
        UpdateUserName("Me");
        // A z-order of 15 is what the window has to give back to the holder when it closes.
        m_scene->add(m_holder, 15);
        addBar(ChatBarType::StatusBar);
    }
    // This body runs before the members and the base fixture are destroyed, so the bar leaves its
    // holder and the chat shuts down while the nodes still exist.
    ~ChatViews() override {
        RemoveChatBar();
        Finalize();
    }

    void addBar(ChatBarType type) {
        AddChatBar(m_holder, 0, 757, 0, type);
        // Tests call this again with a bar already in place, so it relies on the new bar being the
        // holder's first child.
        m_bar = dynamic_cast<ChatFloatingBar*>(m_holder->children().at(0).get());
    }
    void openWindow() {
        // Right after the press the window is visible but refuses to close. The 0.3 s take it past
        // that stage.
        press("onBtnChat");
        wait(0.3f);
    }
    void edit(const std::string& selector, const std::string& text) {
        press(selector);
        // A failed assertion leaves this helper alone, which spares the null access below, while
        // the calling test runs on.
        ASSERT_TRUE(textinput::focused());
        textinput::focused()->insertText(text);
    }
    /// As the manager delivers it.
    void receive(const ChatItem& line) {
        // The list owns the copy through a unique_ptr, so the raw pointer handed to the views
        // stays valid when the list grows.
        ChatItem* item = GetChatList().emplace_back(std::make_unique<ChatItem>(line)).get();
        if (ChatWindowView* window = GetChatDialog())
            window->OnChatMessage(ChatDelegateMsgType::NewItem, GetChatList().size() - 1, item);
        m_bar->OnChatMessage(ChatDelegateMsgType::NewItem, GetChatList().size() - 1, item);
        step();
    }
    /// A button all over the screen beneath, at the priority of those that stay usable above a blocker.
    Button* addScreenButton() {
        // At z-order 50 it lies above the holder's 15, so an open window has to raise the holder
        // to get touches first.
        auto* button = create<Button>(nullptr, "beneath", [this](Node*) { ++m_screenPresses; });
        button->setSize({2000, 2000});
        button->setTouchPriority(-138);
        m_scene->add(button, 50);
        return button;
    }
    std::string ticker() {
        const auto* label = nodes::find<TextNode>(m_bar, 14512);
        // A hidden label counts as an empty line, whatever text it still holds.
        return label->isShown() ? label->text() : "";
    }
    Ref<Node> m_holder = make<Node>();
    Ref<ChatFloatingBar> m_bar;
    int m_screenPresses = 0;
};

TEST_F(ChatViews, TheBarShowsTheNewestLineForItsFullTime) {
    // Whatever frame the second line comes in, the first one's time must not take it away.
    for (int frames = 116; frames < 124; ++frames) {
        // Two seconds are 120 frames at 60 a second, so depending on the count the first line ends
        // a little before, with or after the arrival of the second.
        receive({ChatItem::kSystem, "first"});
        step(frames);
        receive(userLine("A b%s", "one\ntwo\t%n"));
        wait(1.9f);
        // The space in the name and the line break and tab in the text are dropped. The percent
        // signs come out as typed, so the line is not used as a format.
        EXPECT_EQ(ticker(), "[Ab%s] onetwo%n") << frames;
        wait(0.2f);
        EXPECT_EQ(ticker(), "");
    }
    // Sixty characters are too wide for the bar, which cuts them and ends the rest in dots, at a
    // width of about 420.
    receive({ChatItem::kNotice, strutil::repeat("가나다", 20)});
    EXPECT_TRUE(ticker().starts_with("가나다") && ticker().ends_with("..."));
    EXPECT_NEAR(chatlook::widthOf(ticker()), 420, 30);
}

TEST_F(ChatViews, TheStatusBarsStripStaysAsItIsBetweenLines) {
    const Node* strip = nodes::find(m_bar, 14501);
    // The size is captured here, before any line has come, and later sizes are compared with it.
    const auto unchanged = [strip, laidOut = strip->size()] {
        return strip->isVisible() && strip->size() == laidOut;
    };
    EXPECT_TRUE(unchanged());
    receive(userLine("Ann", "hi"));
    EXPECT_TRUE(unchanged());
    wait(2.1f);
    EXPECT_EQ(ticker(), "");
    EXPECT_TRUE(unchanged());
}

TEST_F(ChatViews, TheBarShowsTheSendersMonsterAndCanFitItsBackground) {
    addBar(ChatBarType::FittedBackground);
    const Sprite* avatar = nodes::find<Sprite>(m_bar, 14511);
    const Node* background = nodes::find(m_bar, 14501);
    // A known monster shows its own icon, an unknown one falls back to that of m3, and a sender
    // without a monster gets that of m55.
    for (const auto& [monster, icon] : {std::pair{"m3", "m3_i.png"}, {"nobody", "m3_i.png"}, {"", "m55_i.png"}}) {
        receive(userLine("Ann", "hi", monster));
        EXPECT_EQ(avatar->frame(), Sprite::fromFrame(icon)->frame()) << monster;
    }
    EXPECT_NEAR(background->size().width, avatar->bounds().width + chatlook::widthOf("[Ann] hi") + 20, 0.1);
    EXPECT_EQ(background->size().height, 27);
    // Unlike the strip of the status bar, a fitted background goes away together with its line.
    wait(2.1f);
    EXPECT_FALSE(background->isVisible());
}

/// The characters a row is taken to hold for a line, by the average width of its characters.
int charactersPerRow(const std::string& name, const std::string& text) {
    const std::string row = name + " " + text;
    // The average width is taken a fifth larger and the fraction is dropped. At an average of 13.5
    // a row holds 600 / 16.2, which gives 37 characters, and at 13 it holds 38.
    return static_cast<int>(600 / (chatlook::widthOf(row) / StringUtil::GetStringCount(row) * 1.2f));
}

TEST_F(ChatViews, WrapsALineThatIsWiderThanARow) {
    // All digits are equally wide. The spaces of a line change a little how many characters a row is taken to hold,
    // which each case gives.
    const auto digits = [](int count) { return strutil::repeat('0', count); };
    const std::string word = digits(15), broken = digits(70) + "\n0";
    const struct {
        std::string name, text;
        // 0 skips the check of the premise. It stands with the lines that come back unchanged: one
        // that fits its row, and one that is too wide but already has a line break.
        int perRow;
        // The room beside a name is the row less the name and one space. With 37 to a row, a name
        // of 2 leaves 34, so 80 digits become 34, 34 and 12. A name of 30 leaves 6, and one of 36
        // leaves none. Words put back by the wrapping end in a space, but the last piece of a cut
        // word does not.
        std::string wrapped;
    } cases[] = {
        {"00", "a  short line", 0, "a  short line"},
        {"00", broken, 0, broken},
        {"00", strutil::repeat(word + " ", 3), 38, word + " " + word + " \n" + word + " "},
        // A long word beside a short name is cut into runs as long as the room beside the name,
        {"00", digits(80), 37, digits(34) + "\n" + digits(34) + "\n" + digits(12)},
        // and a word after it keeps its space.
        {"00", digits(60) + " 0", 38, digits(35) + "\n" + digits(25) + " 0 "},
        // The count goes on as if the runs were one line, so after three of them the next word takes a new line.
        {"00", digits(80) + " 00", 37, digits(34) + "\n" + digits(34) + "\n" + digits(12) + " \n00 "},
        // Beside a long name, runs are as short as the room there, for short words too,
        {digits(30), digits(20), 37, digits(6) + "\n" + digits(6) + "\n" + digits(6) + "\n00"},
        {digits(34), "00000 " + digits(10), 38, "000\n00 " + digits(10) + " "},
        // down to a character when the name fills its row.
        {digits(36), digits(10), 37, strutil::repeat("\n0", 10)},
        // A name longer than a row leaves no room at all, and the first word takes the next line.
        {digits(38), digits(10), 37, "\n" + digits(10) + " "},
        {digits(40), digits(40), 37, "\n" + digits(37) + "\n000"},
    };
    // The case is copied, because InsertNewLine changes the text in place.
    for (auto [name, text, perRow, wrapped] : cases) {
        if (perRow) {
            // The expected breaks hold for this row length alone. Another font stops the test
            // here, with the cause named, before the texts are compared.
            ASSERT_EQ(charactersPerRow(name, text), perRow) << "the premise of " << text;
        }
        ChatDialog::InsertNewLine(text, name);
        EXPECT_EQ(text, wrapped) << name;
    }
}

TEST_F(ChatViews, TheWindowWrapsEarlierLinesFollowsTheNewestAndScrollsAheadOfTheScreensButtons) {
    const Button* beneath = addScreenButton();
    // This line arrives before there is a window, so the window has to wrap it when it loads the
    // list. The two rows show in the content height below.
    receive(userLine("Ann", strutil::repeat("가나 ", 20)));
    openWindow();
    EXPECT_GT(m_holder->zOrder(), beneath->zOrder());
    KeloTableView* table = first<KeloTableView>();
    EXPECT_EQ(table->getContentSize().height, 2 * 29 + 4);

    // With the earlier line this makes twenty, at indices 0 to 19. The newest has a cell and the
    // oldest has none, so the table has moved to its end.
    for (int line = 1; line < 20; ++line)
        receive(userLine("Ann", "line"));
    EXPECT_TRUE(table->cellAtIndex(19) && !table->cellAtIndex(0));
    touchDown({320, 600});
    // The finger moves in steps of 20 down to 360, where it is lifted. The drag crosses the big
    // button, which must not count a press.
    for (float y = 580; y > 350; y -= 20)
        touchMove({320, y});
    touchUp({320, 360});
    EXPECT_TRUE(table->cellAtIndex(0));
    tap({320, 60});
    EXPECT_FALSE(IsChatDialogVisible());
    EXPECT_EQ(m_screenPresses, 0);
    EXPECT_EQ(m_holder->zOrder(), 15);

    openWindow();
    // Hiding the holder leaves the window open inside it, so the touch handling has to heed a
    // hidden parent.
    m_holder->setVisible(false);
    tap({320, 600});
    EXPECT_EQ(m_screenPresses, 1) << "a hidden window takes no touches";
}

TEST_F(ChatViews, ATouchBesideTheButtonsReachesTheScreenUnlessItEndsTheTyping) {
    addScreenButton();
    openWindow();
    const Vec2 title{150, 780};
    tap(title);
    EXPECT_TRUE(IsChatDialogVisible());
    EXPECT_EQ(m_screenPresses, 1);
    edit("onBtnChInput", "12");
    // Pressing the field switches touches off for a moment. Without this pause the next tap would
    // be lost for that reason and prove nothing.
    wait(0.6f);
    tap(title);
    EXPECT_FALSE(textinput::focused());
    EXPECT_EQ(m_screenPresses, 1) << "the tap that ends the typing";
    wait(0.6f);
    tap(title);
    EXPECT_EQ(m_screenPresses, 2);

    HideChatDialog();
    // With an identifier of 0 the chat button opens the nickname dialog in place of the window.
    // The open window has to be hidden first.
    GetUserInfo().identifier = 0;
    openWindow();
    ASSERT_TRUE(GetNickNameDialog());
    tap({320, 100});
    EXPECT_EQ(m_screenPresses, 3) << "beside the nickname dialog";
}

TEST_F(ChatViews, TheChannelButtonTakesTheChannelThatIsBeingTyped) {
    openWindow();
    edit("onBtnChInput", "12");
    wait(0.6f);
    // The number is still in the focused field and Return has not been pressed, so the button
    // itself has to take over the typed text.
    press("onBtnChannel");
    EXPECT_TRUE(IsOpen()) << "a move connects first";
}

TEST_F(ChatViews, DrawsWhateverAPeerSends) {
    openWindow();
    for (const std::string& name : {std::string(), strutil::repeat("%s", 32)}) {
        for (const std::string piece : {"W", " ", "\n", "﷽", "😀", "\u0301", "\u202e%n", "\xff"}) {
            // The size of a piece is in bytes, so each text comes to about 1024 bytes whatever its
            // characters: 1024 times W, 256 emoji or 341 of the three-byte sign.
            receive(userLine(name, strutil::repeat(piece, 1024 / piece.size()), "nobody"));
            render();
        }
    }
    receive(userLine("Ann", "still here"));
    EXPECT_TRUE(first<KeloTableView>()->cellAtIndex(GetChatList().size() - 1));
}

TEST_F(ChatViews, TheChannelBoxRefusesAllButAnotherChannel) {
    GetUserInfo().channel = 7;
    openWindow();
    // In turn: nothing, below the range, the current channel, above the range, a sign, a trailing
    // space and a full-width digit.
    for (const char* entry : {"", "0", "7", "10000", "+8", "8 ", "８"}) {
        edit("onBtnChInput", entry);
        EXPECT_EQ(first<EditBox>()->placeholder(), "1~9999");
        textinput::focused()->pressKey(EditKey::Return);
        // Placeholder and text are joined, so the current channel may stand in either of them, but
        // the refused entry must be gone from both.
        EXPECT_EQ(first<EditBox>()->placeholder() + first<EditBox>()->text(), "Ch. 7") << entry;
        EXPECT_FALSE(IsOpen()) << "a move would have connected: " << entry;
        wait(0.6f);
    }
}

TEST_F(ChatViews, ClosesOnlyOnceItIsEnabledAndNotWithTheTapThatEndsTheTyping) {
    press("onBtnChat");
    // The back key is reported as handled although the window stays, so it does not pass on to the
    // screen. The order matters: the key comes first, then the look at the window.
    EXPECT_TRUE(OnBackBtn() && IsChatDialogVisible());
    wait(0.3f);
    edit("onBtnChInput", "12");
    wait(0.6f);
    // This press ends the typing and nothing else. The same button closes the window once the
    // pause is over.
    press("onBtnClose");
    EXPECT_TRUE(IsChatDialogVisible());
    EXPECT_FALSE(textinput::focused());
    wait(0.6f);
    press("onBtnClose");
    EXPECT_FALSE(IsChatDialogVisible());
    EXPECT_TRUE(m_bar->IsChatBarVisible() && TouchDispatcher::shared().isEnabled());
}

TEST_F(ChatViews, TheTouchDelayEndsAlsoWhenTheWindowGoesFirst) {
    // The delay can run out, or the window can go before that: hidden, removed with its bar, or
    // dropped with the holder's children. If a way forgot to switch touches on again, the whole
    // game would stay deaf.
    const std::function<void()> endings[] = {[this] { wait(0.6f); }, HideChatDialog, RemoveChatBar,
                                             [this] { m_holder->removeAll(); }};
    for (const auto& end : endings) {
        // Two of the endings take the bar away, so each round starts with a new one.
        addBar(ChatBarType::StatusBar);
        openWindow();
        press("onBtnChInput");
        EXPECT_FALSE(TouchDispatcher::shared().isEnabled());
        end();
        EXPECT_TRUE(TouchDispatcher::shared().isEnabled());
    }
}

TEST_F(ChatViews, ASceneChangeTakesAnOpenDialogAlongAndHoldsTheTouchesUntilItsOwnEnd) {
    // A user with an identifier gets the window with its channel field, and one without gets the
    // nickname dialog with its own field.
    for (const auto& [identifier, field] : {std::pair{1, "onBtnChInput"}, {0, "onBtnInput"}}) {
        GetUserInfo().identifier = identifier;
        // The second round plays in the scene that the first one changed to, which has no bar yet.
        Utils::addStatusBar(m_scene, true);
        openWindow();
        edit(field, "12");
        m_scene = create<Scene>();
        Director::shared().changeScene(transition::crossFade(0.25f, m_scene));
        step(2);
        // The dialog has gone with its scene and given up its own hold on the touches. That must
        // not end the hold of the running transition.
        EXPECT_FALSE(TouchDispatcher::shared().isEnabled());
        wait(0.3f);
        EXPECT_TRUE(TouchDispatcher::shared().isEnabled());
        EXPECT_FALSE(GetChatDialog() || GetNickNameDialog() || OnBackBtn() || textinput::focused());
    }
}

TEST_F(ChatViews, TakesAnyNicknameOfTwoCharactersOrMoreUntilTheChatHasItsWords) {
    // The words come with the first connection, and this chat has not connected.
    GetUserInfo().identifier = 0;
    openWindow();
    edit("onBtnInput", "shit");
    press("onDialogClicked");
    EXPECT_EQ(GetUserInfo().name, "shit");
    // The identifier is derived from the name, so it is no longer the 0 that brings up the
    // nickname dialog.
    EXPECT_EQ(GetUserInfo().identifier, StringUtil::GetHashCode("shit"));
}

TEST_F(ChatViews, TheResizingWindowReachesDownToItsBottomAnchor) {
    ShowChatDialog(m_bar, m_bar, {640, -560}, -605, 200, ChatDialogType::Resizing);
    // This comes to 529. The 200 is the bottom anchor passed in above, so a higher anchor makes
    // the table shorter by as much.
    EXPECT_EQ(first<KeloTableView>()->getViewSize().height, 960 - 92 - 92 - 200 - 42 - 5);
    // World bounds let the two nodes be compared whatever their parents are: the top of one meets
    // the lower edge of the other.
    EXPECT_NEAR(nodes::find(m_bar, 14301)->worldBounds().top(), nodes::find(m_bar, 14210)->worldBounds().y, 0.1);
}

} // namespace
