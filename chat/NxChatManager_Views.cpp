/*
 * Opens, finds and closes the three chat views: the floating bar, the chat window and the nickname
 * dialog. Each has one slot here, through which the other functions reach it. ShowChatDialog picks
 * the window or the nickname dialog, depending on whether the user has an identifier. The manager
 * holds delegates to the bar and the window, so these are set and cleared together with the slots.
 */
#include "chat/ChatViews.h"
#include "chat/CurrentManager.h"
#include "chat/NxChatManager.h"
#include "engine/scene/Node.h"
#include "platform/PlatformHelper.h"
#include "platform/Utils.h"

using engine::Node;

namespace NxChatManager {

namespace {
constexpr int kChatDialogTag = 14999, kNickNameDialogTag = 14998;
constexpr int kNickNameDialogZ = 99;

// Each empties itself when its node is destroyed, as happens with the scene that holds it.
HandlerSlot<ChatBarView> g_bar;
HandlerSlot<ChatWindowView> g_window;
HandlerSlot<NickNameView> g_nickNameDialog;

// Gives null when the layout has no root or the root is not a View, so callers must test the
// result.
template <class View>
View* readView(const std::string& file, float x, float y, int tag = Node::kNoTag) {
    Node* root = Utils::readNodeFromLayout(file, x, y);
    if (root && tag != Node::kNoTag)
        root->setTag(tag);
    return dynamic_cast<View*>(root);
}

// Walks up from the view through its parents; the bar itself counts as inside. A null view, or no
// bar at all, gives false.
template <class View>
bool isInsideBar(View* view) {
    const Node* bar = dynamic_cast<Node*>(g_bar.get());
    for (const Node* node = dynamic_cast<Node*>(view); node; node = node->getParent()) {
        if (node == bar)
            return true;
    }
    return false;
}

void closeWindow() {
    // Keeps the node alive to the end of the function, so the calls after ShowDialog(false) stay
    // valid even if hiding the window releases it.
    const engine::Ref<Node> keepAlive = dynamic_cast<Node*>(g_window.get());
    ChatWindowView* window = g_window.get();
    if (!window)
        return;
    window->ShowDialog(false);
    g_window = nullptr;
    window->SetDelegate(nullptr);
    Forward(&NxChatManagerImpl::SetDialogDelegate, nullptr);
}

// `top` is a distance from the upper edge while y counts from the lower one: with a height of 1280
// and a top of 100, y is 1180. There must be a current manager, as it is used without a test.
void openWindow(ChatDialogDelegate* owner, engine::Size size, float top, float bottom, ChatDialogType type) {
    auto* window =
        readView<ChatWindowView>("ui/ui_dialog_chat.lyti", size.width / 2, size.height - top, kChatDialogTag);
    if (!window)
        return;
    g_window = window;
    window->SetDialogType(type);
    window->SetAnchorPositionFromTop(top);
    window->SetAnchorPositionFromBottom(bottom);
    // Both delegates are in place before the window is shown, so neither misses what it reports on
    // opening.
    CurrentManager()->SetDialogDelegate(window);
    window->SetDelegate(owner);
    window->ShowDialog(true);
    CurrentManager()->ResetBaseCaller();
}

void openNickNameDialog(DialogNickNameDelegate* owner, engine::Size size) {
    auto* dialog =
        readView<NickNameView>("ui/ui_dialog_nickname.lyti", size.width / 2, size.height / 2, kNickNameDialogTag);
    // Stored before the test, so a failed read also empties the slot.
    g_nickNameDialog = dialog;
    if (!dialog)
        return;
    dialog->SetDelegates(owner, CurrentManager());
    dialog->SetTexts(localized("str.title.set.nickname"), LocalizedMultiline("str.msg.set.nickname"),
                     localized("ok"));
    // The owner doubles as the parent if it is a node too; otherwise the dialog is not added to a
    // parent here.
    if (auto* parent = dynamic_cast<Node*>(owner)) {
        parent->add(dynamic_cast<Node*>(dialog), kNickNameDialogZ);
        CurrentManager()->SetBaseCaller(parent);
    }
}
} // namespace

// There is one bar at a time, so the previous one is removed first. Without a manager the bar is
// still added, but gets no delegate link and no fade time.
void AddChatBar(Node* parent, int x, int y, int yOffset, ChatBarType type) {
    RemoveChatBar();
    auto* bar = readView<ChatBarView>("ui/ui_floating_chat.lyti", x, y - yOffset);
    if (!bar)
        return;
    g_bar = bar;
    bar->SetBarType(type);
    if (NxChatManagerImpl* manager = CurrentManager()) {
        manager->SetFloatingBarDelegate(bar);
        bar->SetDispDuration(manager->settings.fadeTime);
    }
    bar->AddChatBar(parent);
}

void RemoveChatBar() {
    ChatBarView* bar = g_bar.get();
    if (!bar)
        return;
    // What the bar holds goes with it, and must no longer take the back key.
    if (isInsideBar(g_window.get()))
        closeWindow();
    if (isInsideBar(g_nickNameDialog.get()))
        ResetNickDialog();
    // Emptied only now because isInsideBar compares with this slot. The slot and the manager let
    // go of the bar before it is taken down, so neither can reach it during removal.
    g_bar = nullptr;
    Forward(&NxChatManagerImpl::SetFloatingBarDelegate, nullptr);
    bar->RemoveChatBar();
}

void ShowChatBar() {
    g_bar.notify(&ChatBarView::ShowChatBar, true);
}

void HideChatBar() {
    g_bar.notify(&ChatBarView::ShowChatBar, false);
}

// True means that chat is on, not that a view was opened: a layout that fails to load also gives
// true.
bool ShowChatDialog(ChatDialogDelegate* owner, DialogNickNameDelegate* nickOwner, engine::Size size, int top,
                    int bottom, ChatDialogType type) {
    // Closing the old window shows the bar again, so the bar has to be hidden after it. When chat
    // is off, the bar stays hidden.
    HideChatDialog();
    HideChatBar();
    if (!IsChatOn())
        return false;
    if (GetUserInfo().identifier != 0)
        openWindow(owner, size, top, bottom, type);
    else
        openNickNameDialog(nickOwner, size);
    return true;
}

void HideChatDialog() {
    closeWindow();
    ShowChatBar();
}

bool IsChatDialogVisible() {
    const Node* window = dynamic_cast<Node*>(g_window.get());
    return window && window->isVisible();
}

ChatWindowView* GetChatDialog() {
    return g_window.get();
}

NickNameView* GetNickNameDialog() {
    return g_nickNameDialog.get();
}

// Only forgets the dialog; the node stays where it is.
void ResetNickDialog() {
    g_nickNameDialog = nullptr;
}

int GetChatDialogTag() {
    return kChatDialogTag;
}

int GetNickNameDialogTag() {
    return kNickNameDialogTag;
}

void CancelMenuTouches(Node* node) {
    g_window.notify(&ChatWindowView::cancelMenuTouches, node);
}

// True when a view took the key. The nickname dialog goes before the window.
bool OnBackBtn() {
    if (NickNameView* dialog = g_nickNameDialog.get()) {
        dialog->OnClose();
        ResetNickDialog();
        return true;
    }
    ChatWindowView* window = g_window.get();
    if (window)
        window->onBackBtnClicked();
    // Only the pointer's value is tested, so this holds even if the click destroyed the window.
    return window != nullptr;
}

} // namespace NxChatManager
