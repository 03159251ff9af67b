#include "chat/ChatDialog.h"

#include "chat/ChatDialogCell.h"
#include "chat/ChatLook.h"
#include "chat/NxChatManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "framework/StringUtil.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

#include <algorithm>
#include <numeric>
#include <utility>

using engine::Node;
using engine::Size;
using NxChatManager::GetChatList;

namespace {

constexpr int kRowTag = 14201;
constexpr float kRowWidth = 600, kRowMargin = 4, kFallbackRowHeight = kRowMargin + 27;
constexpr float kTableInset = 5, kTableDrop = 2;
constexpr float kWrapFactor = 1.2f;

const ChatItem* itemAt(size_t index) {
    return index < GetChatList().size() ? GetChatList()[index].get() : nullptr;
}

void wrapIfFromUser(ChatItem& item) {
    if (item.type == ChatItem::kUser)
        ChatDialog::InsertNewLine(item.text, item.name);
}

} // namespace

float ChatDialog::measureLineHeight() {
    const auto sample = engine::make<engine::Label>(
        "EVALUATE FONT HEIGHT", PlatformHelper::sharedHelper()->fontName, chatlook::kFontSize, Size{kRowWidth, 0});
    return sample->bounds().height;
}

void ChatDialog::buildTable() {
    Node* holder = nodes::find(this, kTableHolderTag);
    const Node* model = nodes::find(this, kTableSizeTag);
    if (!holder || !model)
        return;
    // Lines that came while no window was open have not been wrapped yet.
    for (const auto& item : GetChatList())
        wrapIfFromUser(*item);

    const float height = model->size().height - kTableInset;
    m_table = KeloTableView::create(this, {model->size().width, height});
    m_table->setHeadBounceHeight(height / 2);
    m_table->setTailBounceHeight(height / 2);
    m_table->setPlacedByCorner(false);
    m_table->setAnchor({0.5f, 0});
    m_table->setPosition({0, -kTableDrop - height});
    m_table->setDelegate(this);
    m_table->setDirection(KeloScrollView::kVertical);
    m_table->setVerticalFillOrder(KeloTableView::kTopDown);
    m_table->setClippingToBounds(true);
    holder->add(m_table, kContentZ);
    m_table->reloadData();
    if (!GetChatList().empty())
        EnsureVisible(GetChatList().size() - 1);
    setTouchEnabled(true);
}

void ChatDialog::setTouchEnabled(bool enabled) {
    if (!m_table)
        return;
    m_table->setTouchEnabled(enabled);
    // The screen's buttons that stay usable above a blocker come before a table's own priority, and would take the
    // touches on the list.
    if (enabled)
        engine::TouchDispatcher::shared().add(m_table.get(), kTouchPriority, true);
}

void ChatDialog::showNewItem(size_t index, ChatItem& item) {
    wrapIfFromUser(item);
    if (!m_table)
        return;
    m_table->insertCellAtIndex(index);
    m_table->reloadData();
    EnsureVisible(index);
}

void ChatDialog::EnsureVisible(size_t index) {
    if (!m_table || index >= m_rowHeights.size())
        return;
    if (m_table->getViewSize().height <= std::reduce(m_rowHeights.begin(), m_rowHeights.begin() + index + 1))
        m_table->setContentOffset({0, 0});
}

unsigned ChatDialog::numberOfCellsInTableView(KeloTableView*) {
    return GetChatList().size();
}

Size ChatDialog::tableCellSizeForIndex(KeloTableView*, unsigned index) {
    const ChatItem* item = itemAt(index);
    if (!item || m_lineHeight <= 1)
        return {kRowWidth, kFallbackRowHeight};
    if (index >= m_rowHeights.size())
        m_rowHeights.resize(index + 1);
    m_rowHeights[index] = GetLineCount(item->text) * m_lineHeight + kRowMargin;
    return {kRowWidth, m_rowHeights[index]};
}

engine::TableCell* ChatDialog::tableCellAtIndex(KeloTableView* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::create<engine::TableCell>();
    cell->removeAll();
    cell->setIndex(index);
    auto* row = engine::readLayoutAs<ChatDialogCell>("ui/ui_cell_chatdlg.lyti");
    const ChatItem* item = itemAt(index);
    if (!row || !item)
        return cell;
    if (item->type == ChatItem::kUser) {
        const bool measured = index < m_rowHeights.size() && m_rowHeights[index] > 0;
        row->SetItem(item->text, item->grade, &item->name, item->avatar,
                     measured ? Size{kRowWidth, m_rowHeights[index]} : tableCellSizeForIndex(table, index));
    } else {
        row->SetItem(item->text, 0, nullptr, 0, {});
    }
    row->setTag(kRowTag);
    cell->add(row);
    return cell;
}

int ChatDialog::GetLineCount(const std::string& text) {
    return text.empty() ? 0 : 1 + std::ranges::count(text, '\n');
}

void ChatDialog::InsertNewLine(std::string& text, const std::string& name) {
    std::vector<std::string> words;
    if (GetLineCount(text) > 1 || !StringUtil::Split(text, " ", words))
        return;
    const std::string fullRow = name + " " + text;
    const float width = chatlook::widthOf(fullRow);
    if (width <= kRowWidth)
        return;
    const float characterWidth = width / StringUtil::GetStringCount(fullRow) * kWrapFactor;
    const int perLine = static_cast<int>(kRowWidth / characterWidth);

    text.clear();
    int column = StringUtil::GetStringCount(name) + 1;
    bool atLineStart = true; // the first word opens the line of the name
    for (size_t index = 0; index < words.size();) {
        const std::string& word = words[index];
        const int length = StringUtil::GetStringCount(word);
        const bool opensLine = std::exchange(atLineStart, false);
        if (column + length <= perLine) {
            text += word + ' ';
            column += length;
            ++index;
        } else if (opensLine && column <= perLine + 1) {
            // Every run is as long as the room left on the word's first line. Beside a name longer than a row that
            // length would be below zero and cut nothing, so the word would run off the row: it takes the next line
            // instead.
            text += StringUtil::InsertChar(word, perLine - column + 1, '\n');
            column += length - perLine - 1;
            // The next word would otherwise be joined to the last run of this one: on this line, or in the bar,
            // which drops the line feeds.
            if (++index < words.size())
                text += ' ';
        } else {
            text += '\n';
            column = 0;
            atLineStart = true;
        }
    }
}
