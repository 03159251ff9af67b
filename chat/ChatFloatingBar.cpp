/*
 * Shows arriving chat lines in a narrow bar and opens the chat dialogs from its button.
 * OnChatMessage copies each new line into m_queue, and update takes at most one message per call
 * and shows it in its row. When a row's time is up, its timer posts a message without a line
 * through the same queue, which hides the row. The queue exists only between onEnterStage and
 * onExitStage, and anything posted outside that span is dropped. While a dialog is open the bar's
 * holder is lifted in z-order, and ShowChatBar(true) puts it back.
 */
#include "chat/ChatFloatingBar.h"

#include "Classes/state/DataManager.h"
#include "chat/ChatLook.h"
#include "chat/ChatRealm.h"
#include "chat/NxChatManager.h"
#include "engine/widgets/Menu.h"
#include "framework/StringUtil.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using engine::Node;

namespace {

constexpr int kBarNodeTag = 14500, kBackgroundTag = 14501, kFrontTag = 14502;
// Row 0 has its node at 14510, its avatar at 14511 and its label at 14512; a second row would
// start at 14520.
constexpr int kFirstRowTag = 14510, kRowTagStep = 10;
constexpr int kBarZ = 99, kFrontZ = 11, kLiftedZ = 100000;
constexpr int kTouchPriority = -9800;
constexpr int kRowCount = 1;
constexpr float kMargin = 20, kRowHeight = 27, kWidthLimit = 420;

// Where the dialogs open, counted from the bar.
constexpr engine::Size kDialogArea{640, -560};
constexpr int kDialogTop = -605, kDialogBottom = 110;

std::string timerOf(size_t row) {
    return "row" + std::to_string(row);
}

/// The text on one line, cut to about the bar's width.
std::string tickerText(const std::string& line) {
    const std::string text = StringUtil::TrimString(line, "\r\n\t");
    const float width = chatlook::widthOf(text);
    if (width <= kWidthLimit)
        return text;
    // The count comes from the average character width: a text 840 wide with 60 characters
    // averages 14, so 420 / 14 = 30 characters fit. A text wider than the limit is not empty, so
    // the count divided by is not zero.
    const auto fitting = static_cast<int>(kWidthLimit / (width / StringUtil::GetStringCount(text)));
    return StringUtil::TruncateString(text, fitting, "...");
}

} // namespace

void ChatFloatingBar::AddChatBar(Node* parent) {
    if (parent)
        parent->add(this, kBarZ);
}

void ChatFloatingBar::ShowChatBar(bool show) {
    nodes::show(m_barNode, show);
    if (show) // as it is whenever a dialog closes
        liftHolder(false);
}

void ChatFloatingBar::CacheTextureAtlas() {
    chatlook::cacheAtlases();
}

void ChatFloatingBar::bindLayout(engine::Bindings& b) {
    b.selector("onBtnChat", this, &ChatFloatingBar::onBtnChat);
}

void ChatFloatingBar::onEnterStage() {
    ColorLayer::onEnterStage();
    CacheTextureAtlas();
    if (Node* front = nodes::find(this, kFrontTag))
        front->setZOrder(kFrontZ);
    m_barNode = nodes::find(this, kBarNodeTag);
    m_background = nodes::find(this, kBackgroundTag);
    m_rows.clear();
    for (int row = 0; row < kRowCount; ++row) {
        const int tag = kFirstRowTag + kRowTagStep * row;
        m_rows.push_back({nodes::find(this, tag), nodes::find<engine::Sprite>(this, tag + 1),
                          nodes::find<engine::TextNode>(this, tag + 2)});
        // hideRow indexes m_rows and refits the background, so the row must be in the list and
        // m_background found before this.
        hideRow(row);
    }
    // Lines are accepted from here on, once the rows they go to exist.
    m_queue.emplace();
    startUpdates();
    engine::setButtonPriority(*this, kTouchPriority);
}

void ChatFloatingBar::onExitStage() {
    ColorLayer::onExitStage();
    removeAll();
    stopAll();
    // Lines still waiting are discarded, and a later post finds no queue and does nothing.
    m_queue.reset();
}

// --- Lines

void ChatFloatingBar::OnChatMessage(ChatDelegateMsgType kind, unsigned long /*value*/, ChatItem* item) {
    // The line is copied, so the queue does not depend on the caller's item staying alive. New
    // lines go to row 0.
    if (kind == ChatDelegateMsgType::NewItem && item)
        post({*item, 0});
}

void ChatFloatingBar::post(BarUIMessage message) {
    if (m_queue)
        m_queue->push(std::move(message));
}

void ChatFloatingBar::update(float /*dt*/) {
    const auto message = m_queue ? m_queue->take() : std::nullopt;
    if (!message)
        return;
    // Suppose the timer of row 0 runs out while a new line is already queued. The line is shown
    // first and starts the timer again; the timer's message comes next, finds that timer running
    // and leaves the new line visible.
    if (message->item)
        SetChatItem(message->row, *message->item);
    else if (!timers().has(timerOf(message->row))) // or else a newer line stood before it in the queue
        hideRow(message->row);
}

void ChatFloatingBar::SetNormalAvatar(size_t row) {
    if (row < m_rows.size() && m_rows[row].avatar)
        chatlook::showIcon(*m_rows[row].avatar, "m55_i.png");
}

void ChatFloatingBar::SetChatItem(size_t row, const ChatItem& item) {
    if (row >= m_rows.size())
        return;
    auto& [node, avatar, label, shownAt] = m_rows[row];
    if (!node || !avatar || !label)
        return;
    const bool fromUser = item.type == ChatItem::kUser;
    node->setVisible(true);
    avatar->setVisible(fromUser);
    // An avatar of 0 means the user has none, so the standard icon replaces whatever the previous
    // line left in the sprite.
    if (fromUser && item.avatar != 0)
        chatlook::showAvatar(*avatar, item.avatar);
    else if (fromUser)
        SetNormalAvatar(row);
    label->setColor(fromUser ? chatlook::userColor(item.grade) : chatlook::systemColor());
    // The cut is made after the name is put in front, so a long name leaves less room for the
    // text.
    label->setText(tickerText(fromUser ? chatlook::userLine(item.name, item.text) : item.text));
    shownAt = PlatformHelper::sharedHelper()->getTimeRef();
    // The background is fitted to the label's bounds, so this must follow setText.
    updateBackground();
    // The timer posts instead of hiding the row itself, which keeps its end in order with the
    // lines already queued. The row is captured by value because the call returns long before the
    // timer fires.
    timers().once(timerOf(row), m_duration, [this, row] { post({std::nullopt, row}); });
}

void ChatFloatingBar::ClearChatBar() {
    // Writing row + 1 < size() avoids size() - 1, which would wrap around for an empty list. With
    // the single row of kRowCount the loop body does not run.
    for (size_t row = 0; row + 1 < m_rows.size(); ++row) {
        timers().cancel(timerOf(row));
        hideRow(row);
    }
}

void ChatFloatingBar::hideRow(size_t row) {
    // The index is not checked here, so callers must pass a row that exists.
    if (m_rows[row].node)
        m_rows[row].node->setVisible(false);
    updateBackground();
}

void ChatFloatingBar::updateBackground() {
    // The status bar's strip stays as its layout has it, with or without a line.
    if (!m_background || m_type != ChatBarType::FittedBackground)
        return;
    engine::Size fitted;
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        if (!row.node || !row.node->isVisible() || !row.avatar || !row.label)
            continue;
        // The widest visible row decides: an avatar of 30 and a label of 200 give 30 + 200 + 20 =
        // 250.
        fitted.width = std::max(fitted.width, row.avatar->bounds().width + row.label->bounds().width + kMargin);
        // The height reaches down to the last visible row, 27 for row 0 and 54 for row 1, even if
        // a row above it is hidden.
        fitted.height = kRowHeight * (index + 1);
    }
    // With no visible row the height is still 0, and the background disappears as well.
    m_background->setVisible(fitted.height > 0);
    if (fitted.height > 0)
        m_background->setSize(fitted);
}

// --- The dialogs

void ChatFloatingBar::onBtnChat() {
    if (!NxChatManager::IsChatOn()) {
        return NxGameMsgBox::sharedInstance()->show(nullptr, 0, localized("notice"),
                                                    localized("str.chat.not.availalbe.message"), localized("ok"));
    }
    CacheTextureAtlas();
    const DataManager* data = DataManager::sharedManager();
    // The properties and the grade are passed anew at each opening, before the dialog is shown, so
    // it starts from the current user data.
    NxChatManager::SetProperties(data->getMaxChannel(), data->getMaxUser(), kChatAppName, chatRegion(),
                                 data->messageFadeTime());
    NxChatManager::SetUserGrade(data->getUserGrade(), data->getUserSelectedCostume());
    NxChatManager::ShowChatDialog(this, this, kDialogArea, kDialogTop, kDialogBottom, ChatDialogType::FromBar);
    liftHolder(true);
}

void ChatFloatingBar::liftHolder(bool lifted) {
    Node* holder = getParent();
    // m_holderRestingZ has a value exactly while the holder is lifted. A repeated lift therefore
    // returns here and cannot save the lifted z-order as the resting one.
    if (!holder || lifted == m_holderRestingZ.has_value())
        return;
    // The saved value must be read before the next line replaces it. A holder at 5 goes to 100000
    // with 5 saved; lowering reads the 5 back and clears the saved value.
    const int z = m_holderRestingZ.value_or(kLiftedZ);
    m_holderRestingZ = lifted ? std::optional(holder->zOrder()) : std::nullopt;
    holder->setZOrder(z);
}

void ChatFloatingBar::onDialogClicked(Node* dialog, int /*tag*/) {
    // Once a nickname is confirmed, the user data is saved and the chat is opened again before the
    // old dialog is removed. The holder is still lifted then, so the second liftHolder(true)
    // changes nothing.
    if (dialog->tag() == NxChatManager::GetNickNameDialogTag()) {
        NxChatManager::ResetNickDialog();
        DataManager::sharedManager()->saveUserData(true);
        onBtnChat();
    }
    remove(dialog);
}

void ChatFloatingBar::onDialogClose(Node* dialog) {
    // The chat window is taken down by NxChatManager alone, so remove is not called for it here.
    if (dialog->tag() == NxChatManager::GetChatDialogTag())
        return NxChatManager::HideChatDialog();
    // Giving up the nickname dialog also closes the chat, since both were opened by the same
    // button.
    if (dialog->tag() == NxChatManager::GetNickNameDialogTag()) {
        NxChatManager::HideChatDialog();
        NxChatManager::ResetNickDialog();
    }
    remove(dialog);
}
