/*
 * Builds an album card once and repaints it from the player's record. `init` creates the plate,
 * button and figures without their final look, and `refresh` sets that from whether the monster is
 * collected, so it can run again after a change. The z-order of each part doubles as its drawing
 * pass, which lets the grid draw one pass of all its visible cards before the next.
 */
#include "Classes/collection/CollectionCell.h"

#include "Classes/state/DataManager.h"
#include "Classes/widgets/ScrollMenu.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapLabel.h"
#include "framework/strutil.h"
#include "platform/Nodes.h"

using namespace engine;

namespace {

constexpr int kCopiesTag = 999, kLevelTag = 997;
constexpr float kSide = 150, kIconScale = 0.9f;
constexpr Vec2 kLevelPlace{75, 15};
constexpr Color kUnknownTint = Color::hex(0xcfc3cf);

} // namespace

CollectionCell::CollectionCell(const Monster& monster, Selector onTap)
    : m_monster(&monster), m_button(make<Button>(nullptr, "onMonsterBtn", std::move(onTap))) {}

bool CollectionCell::init() {
    setFrameNamed("collection_itembox_bg.png");
    setAnchor({0, 1});
    // The grid finds a card by this tag; the same tag on the button below is what the tap handler
    // reads.
    addTagStr(m_monster->getUid());

    if ((m_levelPlate = fromFrame("collection_level_plate.png"))) {
        m_levelPlate->setPosition(kLevelPlace);
        add(m_levelPlate, kMark);
    }
    m_button->addTagStr(m_monster->getUid());
    m_button->setPosition({kSide / 2, kSide / 2});
    m_button->setScale(kIconScale);
    // `refresh` disables the button of an uncollected monster, and its silhouette picture is meant
    // to show without further greying.
    m_button->setGreysWhenDisabled(false);
    add(ScrollMenu::create(m_button.get()));
    addFigure(kCopiesTag, Align::Right, 0.5f, {1, 0.5f}, {140, 135});
    addFigure(kLevelTag, Align::Center, 0.35f, {0.5f, 0.5f}, kLevelPlace);

    if (Sprite* mark = m_monster->isEvolved() ? fromFrame("collection_mark_evolution.png") : nullptr) {
        mark->setAnchor({0, 1});
        mark->setPosition({0, kSide});
        add(mark, kMark);
    }
    // Comes after the parts are added, since it finds the figures by tag and reaches the menu as
    // the button's parent.
    refresh();
    return true;
}

// The tag is how `refresh` finds the label again.
void CollectionCell::addFigure(int tag, Align align, float scale, Vec2 anchor, Vec2 place) {
    if (auto* label = create<BitmapLabel>("", "lytResources/font1.fnt", kSide, align)) {
        label->setScale(scale);
        label->setAnchor(anchor);
        label->setPosition(place);
        add(label, kFigure, tag);
    }
}

void CollectionCell::refresh() {
    const DataManager* data = DataManager::sharedManager();
    const std::string uid = m_monster->getUid();
    const bool collected = data->didCollectMonster(uid);

    setColor(collected ? Color{} : kUnknownTint);
    nodes::show(m_levelPlate, collected);
    m_button->setFrameNamed(collected ? m_monster->getImagePath_icon() : m_monster->getImagePath_icon_hidden());
    m_button->setEnabled(collected);
    // The menu around the button is the card's direct child, and `drawPass` compares the z-orders
    // of direct children only, so the pass is set on the menu.
    m_button->getParent()->setZOrder(collected ? kIcon : kSilhouette);

    const auto write = [&](int tag, const char* pattern, int number) {
        // A label that could not be created is skipped.
        if (auto* label = dynamic_cast<TextNode*>(child(tag)))
            label->setText(collected ? strutil::format(pattern, number) : "");
    };
    write(kCopiesTag, "x%d", data->getCollectedCount(uid));
    write(kLevelTag, "Lv.%d", data->getMonsterLevel(uid));
}

void CollectionCell::drawPass(Renderer& renderer, int pass) {
    // The grid calls this in place of `visit`, so the card's own transform has to be applied here.
    const TransformScope scope(renderer, transform());
    if (pass == kCard)
        draw(renderer);
    for (Node* part : children())
        if (part->zOrder() == pass)
            part->visit(renderer);
}
