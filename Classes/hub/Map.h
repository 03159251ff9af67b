#pragma once

#include "engine/layout/Bindings.h"

class MapDelegate {
public:
    virtual ~MapDelegate() = default;
    virtual void onStageBtn(int stage) = 0;
};

/// The painted stage map. Its stage buttons are its direct children, tagged with their stage numbers.
class Map : public engine::Node, public engine::LayoutBindable {
public:
    static constexpr int kStarsPerStage = 5;

    /// How many of a stage's stars shine when `collected` of its `total` monsters have been found.
    static int litStars(int collected, int total);

    void setDelegate(MapDelegate* delegate) { m_delegate = delegate; }
    /// A map that moves takes no presses.
    void setScrolling(bool scrolling) { m_scrolling = scrolling; }
    /// Draws the locks and the stars as the player record now stands.
    void reload();

    void bindLayout(engine::Bindings& b) override { b.selector("onStageBtn", this, &Map::onStageBtn); }
    void onEnterStage() override;

private:
    void onStageBtn(engine::Node* sender);
    void drawButton(int stage);
    void drawStars(int stage);

    MapDelegate* m_delegate = nullptr;
    bool m_scrolling = false;
};
