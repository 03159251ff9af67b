#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"

class Monster;

/// One monster's card in the album, anchored at its top left corner. It carries the uid as its string tag.
class CollectionCell : public engine::Sprite {
public:
    /// The z-orders of a card's parts. Each has pictures of one sheet, so that the grid can draw it in one batch.
    enum Pass : int { kCard, kSilhouette, kIcon, kMark, kFigure };

    /// `onTap` receives the icon's button, whose first string tag is the uid.
    CollectionCell(const Monster& monster, engine::Selector onTap);
    bool init() override;

    /// Shows the icon, copies and level of a collected monster, and the silhouette of any other.
    void refresh();
    /// Draws the parts of one pass, in the parent's coordinates.
    void drawPass(engine::Renderer& renderer, int pass);

private:
    void addFigure(int tag, engine::Align align, float scale, engine::Vec2 anchor, engine::Vec2 place);

    engine::Ref<const Monster> m_monster;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Sprite> m_levelPlate;
};
