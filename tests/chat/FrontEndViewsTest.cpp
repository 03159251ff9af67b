/*
 * Runs the front end, which opens and closes the chat window and the nickname dialog, over views
 * that are plain nodes without drawing. The fixture registers these classes and writes layout
 * files naming them, so the front end creates them through its normal loading path. The tests then
 * open a dialog, press back, or remove the bar or the whole screen, and check what is still
 * attached or remembered. The views keep raw pointers to one another, so the order in which they
 * are attached and removed matters.
 */
#include "chat/ChatViews.h"
#include "engine/layout/LoaderRegistry.h"
#include "engine/scene/Node.h"
#include "tests/chat/ChatFixture.h"

using namespace NxChatManager;
using engine::Node;

namespace {

// Makes a view a scene node as well and gives empty bodies to the callbacks that bar and window
// share.
template <class View>
struct QuietView : Node, View {
    void OnChatMessage(ChatDelegateMsgType, unsigned long, ChatItem*) override {}
    void CheckAvailable() override {}
    void ClearChatBar() override {}
};

// The bar is also the delegate of both dialogs, which is why open() can pass the same pointer
// twice.
struct PlainBar : QuietView<ChatBarView>, ChatDialogDelegate, DialogNickNameDelegate {
    void SetBarType(ChatBarType) override {}
    void SetDispDuration(double) override {}
    void AddChatBar(Node* parent) override { parent->add(this); }
    void RemoveChatBar() override { detach(); }
    void ShowChatBar(bool show) override { shown = show; }
    void onDialogClicked(Node*, int) override {}
    void onDialogClose(Node* dialog) override { remove(dialog); }
    void UpdateNickName(const char*) override {}
    bool shown = true;
};

struct PlainWindow : QuietView<ChatWindowView> {
    void SetDialogType(ChatDialogType) override {}
    void SetAnchorPositionFromTop(float) override {}
    void SetAnchorPositionFromBottom(float) override {}
    // The cast looks at the whole object behind the delegate, here a PlainBar and therefore a
    // Node. ShowDialog uses owner without a check, so a delegate has to be set first.
    void SetDelegate(ChatDialogDelegate* delegate) override { owner = dynamic_cast<Node*>(delegate); }
    void ShowDialog(bool show) override { show ? owner->add(this) : detach(); }
    // Goes back through the front end instead of detaching directly, so that the bar is shown
    // again too.
    void onBackBtnClicked() override { HideChatDialog(); }
    void cancelMenuTouches(Node*) override {}
    Node* owner = nullptr;
};

struct PlainNickNameDialog : Node, NickNameView {
    void SetDelegates(DialogNickNameDelegate* delegate, DialogNickNameDelegate*) override { opener = delegate; }
    void SetTexts(const std::string&, const std::string&, const std::string&) override {}
    // The dialog does not detach itself: it asks the opener, whose onDialogClose removes it from
    // its children.
    void OnClose() override { opener->onDialogClose(this); }
    DialogNickNameDelegate* opener = nullptr;
};

/// The front end over views that draw nothing.
class FrontEndViews : public ChatFixture {
protected:
    // The classes and layouts have to be in place before addBar, because AddChatBar creates the
    // bar from them.
    FrontEndViews() {
        provide<PlainBar>("PlainBar", "ui_floating_chat");
        provide<PlainWindow>("PlainWindow", "ui_dialog_chat");
        provide<PlainNickNameDialog>("PlainNickNameDialog", "ui_dialog_nickname");
        start("unused.example");
        addBar();
    }

    template <class View>
    void provide(const std::string& type, const std::string& layout) {
        engine::LoaderRegistry::shared().add<View>(type);
        // Ties a layout to a class by name: ui/ui_floating_chat.lyti holds the type "PlainBar",
        // the name registered one line above.
        m_resources.write("ui/" + layout + ".lyti", R"({"type": ")" + type + "\"}");
    }
    void addBar() {
        screen = engine::make<Node>();
        AddChatBar(screen, 0, 0, 0, ChatBarType::StatusBar);
        // The new screen has the bar as its only child so far, so index 0 finds it.
        plainBar = dynamic_cast<PlainBar*>(screen->children().at(0).get());
    }
    bool open() { return ShowChatDialog(plainBar, plainBar, {640, -560}, -605, 110, ChatDialogType::FromBar); }

    engine::Ref<Node> screen;
    // Does not keep the bar alive. Once the bar or the screen has gone, it must not be used until
    // addBar has run again.
    PlainBar* plainBar = nullptr;
};

TEST_F(FrontEndViews, OpensTheWindowTheNickNameDialogOrNothing) {
    // Opening twice succeeds both times, but the bar still has a single child afterwards.
    EXPECT_TRUE(open() && open() && IsChatDialogVisible());
    ASSERT_EQ(plainBar->children().size(), 1u);
    EXPECT_EQ(plainBar->child(GetChatDialogTag())->position(), (engine::Vec2{320, 45}));
    EXPECT_FALSE(plainBar->shown);
    EXPECT_TRUE(OnBackBtn() && plainBar->shown);

    // A user with identifier 0 has no name yet, so the same call brings up the nickname dialog in
    // place of the window.
    GetUserInfo().identifier = 0;
    EXPECT_TRUE(open() && plainBar->child(GetNickNameDialogTag()));
    EXPECT_FALSE(IsChatDialogVisible());
    // The first press closes the dialog. The second finds nothing to close and reports false.
    EXPECT_TRUE(OnBackBtn());
    EXPECT_FALSE(OnBackBtn());

    ChatOn(false);
    EXPECT_FALSE(open());
    EXPECT_TRUE(plainBar->children().empty());
}

TEST_F(FrontEndViews, ForgetsViewsThatGoWithTheBarOrTheScreen) {
    // Runs four rounds: identifier 0 opens the nickname dialog and 1 the window, and each
    // disappears once with the bar and once with the screen.
    for (const int identifier : {0, 1}) {
        for (const bool barRemoved : {true, false}) {
            addBar();
            GetUserInfo().identifier = identifier;
            ASSERT_TRUE(open() && (GetChatDialog() || GetNickNameDialog()));
            if (barRemoved) {
                RemoveChatBar();
            } else {
                screen.reset();
                // Dropping the reference may not free the nodes yet, as the pool can still hold
                // some. Draining it makes them really go before the checks.
                engine::pool::drain();
            }
            EXPECT_FALSE(GetChatDialog() || GetNickNameDialog() || OnBackBtn());
            // None of these may reach a freed node.
            ChatOpenZombieRoad("now");
            HideChatDialog();
            RemoveChatBar();
        }
    }
}

} // namespace
