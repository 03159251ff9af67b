#include "chat/ChatDialog.h"

#include "chat/ChatLook.h"
#include "chat/NxChatManager.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using engine::Node;

namespace {

constexpr int kHeaderTag = 14110, kInputAreaTag = 14300, kInputNodeTag = 14301;
constexpr int kWindowZ = 99;
constexpr size_t kUsualRows = 20;
constexpr float kEnableDelay = 0.2f, kTouchDelayTime = 0.5f;
constexpr float kScreenHeight = 960, kResizingGap = 42;
constexpr const char* kInvokeTimers[] = {"endTouchDelay", "enable"};

} // namespace

ChatDialog::ChatDialog() : m_rowHeights(kUsualRows), m_lineHeight(measureLineHeight()) {
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

bool ChatDialog::touchBegan(engine::Touch& /*touch*/) {
    // A box that is being edited ends at the release of the next touch, which the screen beneath would otherwise
    // take as a tap before the touch delay could stop it. Among equal priorities the latest is asked first, so the
    // window's own buttons, which go on the stage after it, still get theirs.
    return isShown() && hasFlag(kEditing);
}

void ChatDialog::ShowDialog(bool show) {
    auto* owner = dynamic_cast<Node*>(m_owner.get());
    if (owner && show)
        owner->add(this, kWindowZ);
    else if (owner)
        owner->remove(this);
}

void ChatDialog::onEnterStage() {
    ChatPanel::onEnterStage();
    chatlook::cacheAtlases();
    resize();
    buildTable();
    buildBoxes();
    CheckAvailable();
    FireInvoke(Invoke::Enable, kEnableDelay);
    startUpdates();
}

void ChatDialog::onExitStage() {
    engine::log::debug("Chat", "ChatDialog onExit");
    endTouchDelay(); // its timer goes with the window
    ChatPanel::onExitStage();
    m_table = nullptr;
    m_channelBox = m_messageBox = nullptr;
}

void ChatDialog::resize() {
    if (m_type != ChatDialogType::Resizing)
        return;
    const Node* header = nodes::find(this, kHeaderTag);
    const Node* input = nodes::find(this, kInputNodeTag);
    Node* list = nodes::find(this, kTableSizeTag);
    Node* inputArea = nodes::find(this, kInputAreaTag);
    if (!header || !input || !list || !inputArea || !nodes::find(this, kTableHolderTag))
        return;
    const float fittings = header->size().height + input->size().height;
    const float listHeight = kScreenHeight - fittings - m_anchorFromBottom - kResizingGap;
    list->setSize({list->size().width, listHeight});
    inputArea->setY(header->position().y - fittings - listHeight);
}

void ChatDialog::update(float /*dt*/) {
    // A refused channel and a failed join need nothing more: the channel box has been reset already.
    m_queue.take();
}

void ChatDialog::OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) {
    switch (kind) {
    case ChatDelegateMsgType::ChannelChanged: return SetChannelText(static_cast<int>(value));
    case ChatDelegateMsgType::NewItem:
        if (item)
            showNewItem(value, *item);
        return;
    case ChatDelegateMsgType::RefreshState:
        SendMessageToUIThread(NXCHAT_UI_MSG::RefreshState);
        return SetChannelText(NxChatManager::GetCurrnetChannel());
    }
}

void ChatDialog::CheckAvailable() {
    if (m_messageBox)
        m_messageBox->setPlaceholder(localized(!NxChatManager::IsOpen()    ? "str.chat.noconnection"
                                               : NxChatManager::IsEnable() ? "str.chat.touch.to.chat"
                                                                           : "str.chat.msg.channel.connect"));
}

void ChatDialog::onDialogClose(Node* popup) {
    remove(popup);
    m_popup = nullptr;
}

void ChatDialog::FireInvoke(Invoke type, float seconds) {
    timers().once(kInvokeTimers[static_cast<int>(type)], seconds, [this, type] {
        if (type == Invoke::Enable)
            setFlag(kEnabled);
        else
            endTouchDelay();
    });
}

void ChatDialog::CancelInvoke(Invoke type) {
    timers().cancel(kInvokeTimers[static_cast<int>(type)]);
}

void ChatDialog::TouchDelay() {
    FireInvoke(Invoke::EndTouchDelay, kTouchDelayTime);
    setFlag(kTouchDelay);
    engine::TouchDispatcher::shared().setEnabled(false);
}

void ChatDialog::endTouchDelay() {
    CancelInvoke(Invoke::EndTouchDelay);
    // A scene transition holds the touches too, and lets them go at its own end.
    const bool inTransition = dynamic_cast<engine::Transition*>(engine::Director::shared().runningScene());
    if (clearFlag(kTouchDelay) && !inTransition)
        engine::TouchDispatcher::shared().setEnabled(true);
}
