/*
 * Runs the chat window's two entry boxes, one for the channel number and one for the message, with
 * the buttons beside them. A button either starts editing in an empty box or hands the box's text
 * to returnPressed, which passes it on to NxChatManager. The flag kEditing makes acceptsButtons
 * refuse presses while a box is in use: editingBegan sets it, and editingEnded or CheckKeypadUp
 * clears it.
 */
#include "chat/ChatDialog.h"

#include "chat/ChatLook.h"
#include "chat/ChatText.h"
#include "chat/NxChatManager.h"
#include "engine/widgets/Menu.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using engine::EditBox;
using engine::Keyboard;
using engine::Node;
using NxChatManager::GetCurrnetChannel;

/// A box, by the tags of the nodes around it.
struct ChatDialog::BoxPlan {
    // Tags: the box is added to the holder and takes its size from the model, while the cover and
    // the button only have their z-order changed.
    int holder, model, cover, button;
    float anchorY;
    size_t maxLength;
    Keyboard::ReturnKey returnKey;
};

namespace {

constexpr int kCoverZ = 12, kButtonZ = 13;
constexpr float kBoxIndent = 5;
constexpr engine::Color kBoxTextColor{255, 221, 161};

int maxChannel() {
    return NxChatManager::GetChatSettings().maxChannel;
}

std::string channelRange() {
    return strutil::format("1~%d", maxChannel());
}

// A box that could not be built counts as not being edited, so callers need no null check of their
// own.
bool isEditing(const EditBox* box) {
    return box && box->isEditing();
}

bool holdsText(const EditBox* box) {
    return box && !box->text().empty();
}

} // namespace

void ChatDialog::bindLayout(engine::Bindings& b) {
    b.selector("onBtnClose", this, &ChatDialog::OnBtnClose);
    b.selector("onBtnCloseBg", this, &ChatDialog::OnBtnClose);
    b.selector("onBtnChannel", this, &ChatDialog::onBtnChannel);
    b.selector("onBtnChInput", this, &ChatDialog::onBtnChInput);
    b.selector("onBtnSend", this, &ChatDialog::onBtnSend);
    b.selector("onBtnChatInput", this, &ChatDialog::onBtnChatInput);
}

// Returns null when the holder, the model or the field's picture is missing. Every user of the two
// box members therefore checks for null before using them.
EditBox* ChatDialog::buildBox(const BoxPlan& plan) {
    Node* holder = nodes::find(this, plan.holder);
    const Node* model = nodes::find(this, plan.model);
    if (!holder || !model)
        return nullptr;
    EditBox* box = chatlook::makeField(model->size(), chatlook::kFontSize, kBoxTextColor, plan.maxLength);
    if (!box)
        return nullptr;
    box->setAnchor({0, plan.anchorY});
    box->setPosition({kBoxIndent, 0});
    box->setKeyboard({plan.returnKey, true});
    box->setDelegate(this);
    holder->add(box, kContentZ);
    // The button ends up above the cover, 13 against 12. A tag without a node is skipped and the
    // box is still returned.
    for (const auto& [tag, z] : {std::pair{plan.cover, kCoverZ}, {plan.button, kButtonZ}})
        if (Node* node = nodes::find(this, tag))
            node->setZOrder(z);
    return box;
}

void ChatDialog::buildBoxes() {
    // An anchor of 1 puts the upper edge of the channel box at the holder's origin, and the 0 of
    // the message box puts its lower edge there.
    m_channelBox = buildBox({.holder = 14120,
                             .model = 14121,
                             .cover = 14123,
                             .button = 14130,
                             .anchorY = 1,
                             .maxLength = 6,
                             .returnKey = Keyboard::ReturnKey::Done});
    m_messageBox = buildBox({.holder = 14310,
                             .model = 14311,
                             .cover = 14321,
                             .button = 14320,
                             .anchorY = 0,
                             .maxLength = 80,
                             .returnKey = Keyboard::ReturnKey::Send});
    SetChannelText(GetCurrnetChannel());
}

void ChatDialog::updateMenuTouchPriority(Node* node, int priority) {
    if (node)
        engine::setButtonPriority(*node, priority);
}

void ChatDialog::cancelMenuTouches(Node* node) {
    if (node)
        engine::cancelButtonTouches(*node);
}

// --- Buttons

void ChatDialog::CheckKeypadUp() {
    // Tidies up when kEditing is still set although neither box is being edited. clearFlag stands
    // last in the condition, so the flag is not touched while a box is in use.
    if (isEditing(m_channelBox) || isEditing(m_messageBox) || !clearFlag(kEditing))
        return;
    SetChannelText(GetCurrnetChannel());
    if (m_messageBox)
        m_messageBox->setText("");
}

bool ChatDialog::acceptsButtons() {
    // This comes first so that a leftover kEditing does not block the button being pressed.
    CheckKeypadUp();
    return hasFlag(kEnabled) && !hasFlag(kTouchDelay | kEditing) && !m_popup;
}

void ChatDialog::OnBtnClose() {
    if (!acceptsButtons())
        return;
    // Without an owner to close the window, it takes itself off the stage.
    if (ChatDialogDelegate* owner = m_owner.get())
        owner->onDialogClose(this);
    else
        detach();
}

void ChatDialog::onBtnChInput() {
    if (!acceptsButtons() || !m_channelBox)
        return;
    TouchDelay();
    m_channelBox->beginEditing();
}

void ChatDialog::onBtnChannel() {
    CheckKeypadUp();
    // A filled box is submitted without asking acceptsButtons, which would refuse while kEditing
    // is set. That lets the button confirm a number that is still being typed.
    holdsText(m_channelBox) ? returnPressed(m_channelBox) : onBtnChInput();
}

void ChatDialog::onBtnChatInput() {
    if (!acceptsButtons() || !m_messageBox)
        return;
    // The keyboard stays closed while chat is not open or not enabled, so no message is typed that
    // could not be sent.
    if (!NxChatManager::IsOpen() || !NxChatManager::IsEnable())
        return NxChatManager::VerifyingConnection();
    TouchDelay();
    m_messageBox->beginEditing();
}

void ChatDialog::onBtnSend() {
    CheckKeypadUp();
    holdsText(m_messageBox) ? returnPressed(m_messageBox) : onBtnChatInput();
}

// --- Boxes

void ChatDialog::editingBegan(EditBox* box) {
    // Editing starts from an empty box. The channel box shows the allowed range meanwhile, such as
    // "1~50" for a maximum of 50, and starting a message discards a half-typed channel number.
    box->setText("");
    if (box == m_channelBox)
        box->setPlaceholder(channelRange());
    else
        SetChannelText(GetCurrnetChannel());
    setFlag(kEditing);
}

void ChatDialog::editingEnded(EditBox* box, bool confirmed) {
    // An abandoned channel number is replaced by the current channel. A confirmed one is left for
    // OnChangeChannel to judge.
    if (box == m_channelBox && !confirmed)
        SetChannelText(GetCurrnetChannel());
    TouchDelay();
    clearFlag(kEditing);
    cancelMenuTouches(this);
}

void ChatDialog::returnPressed(EditBox* box) {
    // The channel box is not emptied here, because OnChangeChannel resets it through
    // SetChannelText when no move is made.
    if (box == m_channelBox)
        return OnChangeChannel(box->text());
    OnSendMessage(box->text());
    box->setText("");
}

void ChatDialog::OnSendMessage(const std::string& text) {
    if (!text.empty())
        NxChatManager::SendInstantMessage(text);
}

void ChatDialog::OnChangeChannel(const std::string& text) {
    // Digits only, so "-3" or "2a" is dropped without a notice and the box goes back to the
    // current channel.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        const int channel = chattext::decimalValue(text);
        // With a maximum of 50 and channel 7 current, "12" moves to channel 12, while "0", "51"
        // and "7" bring the InvalidChannel notice.
        if (channel > 0 && channel <= maxChannel() && channel != GetCurrnetChannel())
            return NxChatManager::MoveRoom(channel);
        SendMessageToUIThread(NXCHAT_UI_MSG::InvalidChannel);
    }
    SetChannelText(GetCurrnetChannel());
}

void ChatDialog::SetChannelText(int channel) {
    if (!m_channelBox)
        return;
    // A channel outside 1 to the maximum, such as 0, shows the range instead of a channel number.
    m_channelBox->setPlaceholder(channel > 0 && channel <= maxChannel()
                                     ? localized("str.chat.msg.channel.info", GetCurrnetChannel())
                                     : channelRange());
    m_channelBox->setText("");
}
