#pragma once

#include "Classes/app/BaseLayer.h"
#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"

class Monster;

/// Shows the team in battle order, ten to a page, and the foes that wait in the selected dungeon.
class DungeonPrepareLayer : public BaseLayer, public engine::LayoutBindable {
public:
    void onStart();
    void onClose();
    void onBackBtnClicked() override { onClose(); }

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void touchesBegan(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override;

private:
    void initView();
    /// An empty slot for null.
    void addSlot(int index, const Monster* monster);
    void addFoes();
    int pageCount() const;
    /// To the next page for 1, the previous for -1.
    void turnPage(int step);
    void showPageDots();

    engine::Ref<engine::Sprite> m_bgImage;
    engine::Ref<engine::TextNode> m_nameLabel;
    engine::Ref<engine::Node> m_pageStrip, m_pageDots, m_noTeamLabel, m_foes;
    engine::Vec2 m_touchStart;
    bool m_scrolling = false;
    int m_monsterCount = 0, m_page = 0;
};
