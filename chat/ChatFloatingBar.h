#pragma once

#include "chat/ChatViews.h"
#include "chat/MessageQueue.h"
#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/TextNode.h"

/// The ticker under the status bar. It shows the newest line for a few seconds, and its button opens the chat
/// window or the nickname dialog, which become its children.
class ChatFloatingBar : public engine::ColorLayer,
                        public engine::LayoutBindable,
                        public ChatDialogDelegate,
                        public DialogNickNameDelegate,
                        public ChatBarView {
public:
    void AddChatBar(engine::Node* parent) override;
    void RemoveChatBar() override { detach(); }
    void ShowChatBar(bool show) override;
    bool IsChatBarVisible() const { return m_barNode && m_barNode->isVisible(); }
    void SetBarType(ChatBarType type) override { m_type = type; }
    void SetDispDuration(double seconds) override { m_duration = seconds; }

    void CacheTextureAtlas();
    // Rows count from 0.
    void SetNormalAvatar(size_t row);
    void SetChatItem(size_t row, const ChatItem& item);

    void OnChatMessage(ChatDelegateMsgType kind, unsigned long value, ChatItem* item) override;
    void CheckAvailable() override {}
    /// Hides every row but the last.
    void ClearChatBar() override;
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;
    void UpdateNickName(const char*) override {}

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void update(float dt) override;

private:
    struct Row {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Sprite> avatar;
        engine::Ref<engine::TextNode> label;
        double shownAt = 0;
    };
    /// A new line, or without one the end of a row's time.
    struct BarUIMessage {
        std::optional<ChatItem> item;
        size_t row;
    };

    void onBtnChat();
    /// An open dialog's buttons come before all others, so it must also be drawn over all else on the screen. That
    /// goes by the z-order of the node that holds the bar.
    void liftHolder(bool lifted);
    void post(BarUIMessage message);
    void hideRow(size_t row);
    void updateBackground();

    ChatBarType m_type = ChatBarType::StatusBar;
    double m_duration = 0;
    engine::Ref<engine::Node> m_barNode, m_background;
    std::vector<Row> m_rows;
    std::optional<int> m_holderRestingZ;
    /// Exists while the bar is on the stage.
    std::optional<MessageQueue<BarUIMessage>> m_queue;
};
