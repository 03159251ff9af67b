#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"

/// One row of the chat window. The root of "ui/ui_cell_chatdlg.lyti".
class ChatDialogCell : public engine::Node {
public:
    /// With a name it is a user's line, which has an avatar and the colour of the grade. `size` is the row's.
    void SetItem(const std::string& text, int grade, const std::string* name, unsigned avatar, engine::Size size);
    void CacheTextureAtlas();

    void onEnterStage() override;
    void onExitStage() override;

private:
    /// False when the layout lacks the avatar or the label.
    bool findParts();

    engine::Ref<engine::Sprite> m_avatar;
    engine::Ref<engine::TextNode> m_label;
};
