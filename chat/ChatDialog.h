#pragma once

#include "chat/ChatPanel.h"
#include "chat/ChatViews.h"
#include "chat/MessageQueue.h"
#include "chat/NxBaseObject.h"
#include "engine/widgets/EditBox.h"
#include "framework/DialogDelegate.h"
#include "framework/KeloTableView.h"

/// The chat window: the table of the last lines, a box for the channel and a box for a message.
class ChatDialog : public ChatPanel,
                   public NxBaseObject,
                   public DialogDelegate,
                   public KeloTableViewDataSource,
                   public KeloTableViewDelegate,
                   public engine::EditBoxDelegate,
                   public ChatWindowView {
public:
    static constexpr uint32_t kEnabled = 0x2, kTouchDelay = 0x4, kEditing = 0x8;

    ChatDialog();

    void SetDelegate(ChatDialogDelegate* owner) override { m_owner = owner; }
    /// Adds the window to its owner or removes it from there, when the owner is a node.
    void ShowDialog(bool show) override;
    void SetDialogType(ChatDialogType type) override { m_type = type; }
    void SetAnchorPositionFromTop(float top) override { m_anchorFromTop = top; }
    void SetAnchorPositionFromBottom(float bottom) override { m_anchorFromBottom = bottom; }
    void SetStrings() {}
    void SendMessageToUIThread(NXCHAT_UI_MSG kind) { m_queue.push({kind}); }

    void OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) override;
    void CheckAvailable() override;
    void ClearChatBar() override {}
    void onDialogClicked(engine::Node* popup, int /*tag*/) override { onDialogClose(popup); }
    void onDialogClose(engine::Node* popup) override;

    void onEnterStage() override;
    void onExitStage() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch& touch) override;

    // --- Buttons and boxes (ChatDialog_Input.cpp)

    void bindLayout(engine::Bindings& b) override;
    void onBackBtnClicked() override { OnBtnClose(); }
    void updateMenuTouchPriority(engine::Node* node, int priority);
    void cancelMenuTouches(engine::Node* node) override;
    void SetChannelText(int channel);
    void OnChangeChannel(const std::string& text);
    void OnSendMessage(const std::string& text);
    void editingBegan(engine::EditBox* box) override;
    void editingEnded(engine::EditBox* box, bool confirmed) override;
    void returnPressed(engine::EditBox* box) override;

    // --- The table (ChatDialog_Table.cpp)

    /// Switches the table's touches.
    void setTouchEnabled(bool enabled) override;
    /// Breaks a user's line that is too wide for a row, going by the average width of its characters.
    static void InsertNewLine(std::string& text, const std::string& name);
    static int GetLineCount(const std::string& text);
    /// Scrolls to the last rows when those up to `index` overflow the table.
    void EnsureVisible(size_t index);
    unsigned numberOfCellsInTableView(KeloTableView* table) override;
    engine::Size tableCellSizeForIndex(KeloTableView* table, unsigned index) override;
    engine::TableCell* tableCellAtIndex(KeloTableView* table, unsigned index) override;
    void tableCellTouched(KeloTableView*, engine::TableCell*) override {}
    void scrollViewDidScroll(KeloScrollView*) override {}

private:
    enum class Invoke { EndTouchDelay = 0, Enable = 1 };

    static constexpr int kTableHolderTag = 14200, kTableSizeTag = 14210;
    static constexpr int kContentZ = 11;

    void resize();
    void FireInvoke(Invoke type, float seconds);
    void CancelInvoke(Invoke type);
    /// Stops all touches for a moment, so that the one that opens or closes the keyboard reaches nothing else.
    void TouchDelay();
    void endTouchDelay();

    struct BoxPlan;
    engine::EditBox* buildBox(const BoxPlan& plan);
    void buildBoxes();
    void CheckKeypadUp();
    bool acceptsButtons();
    void OnBtnClose();
    void onBtnChannel();
    void onBtnChInput();
    void onBtnSend();
    void onBtnChatInput();

    static float measureLineHeight();
    void buildTable();
    void showNewItem(size_t index, ChatItem& item);

    HandlerSlot<ChatDialogDelegate> m_owner;
    engine::Ref<engine::Node> m_popup;
    ChatDialogType m_type = ChatDialogType::FromBar;
    float m_anchorFromTop = 0, m_anchorFromBottom = 0;
    engine::Ref<KeloTableView> m_table;
    engine::Ref<engine::EditBox> m_channelBox, m_messageBox;
    std::vector<float> m_rowHeights;
    float m_lineHeight;
    MessageQueue<UIMessage> m_queue;
};
