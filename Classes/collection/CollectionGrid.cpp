/*
 * Lays the album out from the bottom up and draws it in passes. `init` goes from the last stage to
 * the first and hands on the height reached so far, so the final height becomes the content size.
 * Cards, badges, the leader's frame and the headers are all direct children of the grid, while
 * `m_cells` lists the cards again for lookups by uid. `visit` first drops what is out of sight,
 * then draws the rest in the order of the cards' passes.
 */
#include "Classes/collection/CollectionGrid.h"

#include "Classes/collection/CollectionCell.h"
#include "Classes/collection/MonsterArt.h"
#include "Classes/state/DataManager.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "platform/PlatformHelper.h"
#include "platform/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kColumns = 4, kLeaderFrameTag = 998;
constexpr float kWidth = 640, kPitch = 156, kLeftMargin = 11, kHeaderHeight = 80, kStageGap = 21;
constexpr Vec2 kBadgeOffset{130, -130};
/// How far a card's figures stick out above and below it.
constexpr float kOverhang = 8;

} // namespace

std::vector<const Monster*> CollectionGrid::monstersOf(const std::string& stageKey) {
    const DataManager* data = DataManager::sharedManager();
    std::vector<const Monster*> monsters;
    for (const std::string& uid : tree::texts(data->getMonsterOrder(stageKey)))
        if (const Monster* monster = data->getMonsterInfo(uid))
            monsters.push_back(monster);
    return monsters;
}

std::vector<const Monster*> CollectionGrid::allMonsters() {
    std::vector<const Monster*> monsters;
    for (int stage = 1; stage <= DataManager::sharedManager()->getNumberOfTotalStage(); ++stage)
        std::ranges::copy(monstersOf(DataManager::stageKey(stage)), std::back_inserter(monsters));
    return monsters;
}

bool CollectionGrid::init() {
    monsterArt::loadSheets();
    FrameCache::shared().loadSheet("lytResources/localize001.plist");

    float height = 0;
    for (int stage = DataManager::sharedManager()->getNumberOfTotalStage(); stage >= 1; --stage) {
        height = addCards(DataManager::stageKey(stage), height);
        addHeader(DataManager::stageKey(stage), height);
        // The gap separates this header from the cards of the stage above; stage 1 has none, so
        // its header ends at the content's top. A last stage of 5 monsters takes 2 * 156 + 80 + 21
        // = 413, where the next stage up begins.
        height += kHeaderHeight + (stage > 1 ? kStageGap : 0);
    }
    setSize({kWidth, height});
    return true;
}

float CollectionGrid::addCards(const std::string& stageKey, float bottom) {
    const std::vector<const Monster*> monsters = monstersOf(stageKey);
    // Rounds up to whole rows: 5 monsters give (5 + 3) / 4 = 2. An empty stage gives 0 rows, and
    // its header then stands directly on `bottom`.
    const int count = static_cast<int>(monsters.size()), rows = (count + kColumns - 1) / kColumns;
    const float top = bottom + rows * kPitch;
    for (int i = 0; i < count; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // The corner is the card's top left, so rows count down from `top`. Index 5 is column 1 of
        // row 1: x = 11 + 156 = 167, y = top - 156.
        addCard(*monsters[i], {kLeftMargin + column * kPitch, top - row * kPitch});
    }
    return top;
}

// The badge and the leader's frame are siblings of the card, not its children. They are therefore
// placed from the card's corner, and they take the card's pass numbers as z-orders so that `visit`
// draws them at the matching depth.
void CollectionGrid::addCard(const Monster& monster, Vec2 corner) {
    auto* cell = m_cells.emplace_back(create<CollectionCell>(monster, m_onMonsterTap));
    cell->setPosition(corner);
    add(cell);

    if (Sprite* badge = monsterArt::badge(&monster)) {
        badge->setPosition(corner + kBadgeOffset);
        add(badge, CollectionCell::kMark);
    }
    // The frame is made for the leader's card alone; later changes move this one, found by its
    // tag.
    if (monster.getUid() == DataManager::sharedManager()->getLeaderID())
        add(Utils::readNodeFromLayout("ui/ui_collection_leader.lyti", corner.x, corner.y), CollectionCell::kIcon,
            kLeaderFrameTag);
}

void CollectionGrid::addHeader(const std::string& stageKey, float bottom) {
    if (Sprite* banner = Sprite::fromFrame("collection_title_" + stageKey + ".png")) {
        banner->setAnchor({0.5f, 1});
        banner->setPosition({kWidth / 2, bottom + kHeaderHeight});
        add(banner);
    }
    const float textY = bottom + 50;

    auto* name = create<Label>(DataManager::sharedManager()->getStageName(stageKey), 30);
    name->setStroke(Color::hex(0x3b1f3f), 4);
    name->setMaxWidth(330);
    name->setAnchor({0, 0.5f});
    name->setPosition({100, textY});
    add(name);

    auto* count = create<Label>("", PlatformHelper::sharedHelper()->fontName, 25);
    count->setColor(Color::hex(0x000000));
    // `updateStageCount` searches the grid for this tag, so the label has to be tagged and added
    // before the call below fills it.
    count->addTagStr(stageKey);
    count->setPosition({500, textY});
    add(count);
    updateStageCount(stageKey);
}

void CollectionGrid::updateStageCount(const std::string& stageKey) {
    // Both numbers come from this list, so a monster without game data counts in neither.
    const std::vector<const Monster*> monsters = monstersOf(stageKey);
    const auto collected = std::ranges::count_if(monsters, [](const Monster* monster) {
        return DataManager::sharedManager()->didCollectMonster(monster->getUid());
    });
    if (auto* label = dynamic_cast<Label*>(Utils::getChildByStringTagRecursive(this, stageKey)))
        label->setText(strutil::format("%d/%d", collected, monsters.size()));
}

CollectionCell* CollectionGrid::cellOf(const std::string& uid) const {
    const auto found = std::ranges::find_if(m_cells, [&](const Node* cell) { return cell->hasTagStr(uid); });
    return found == m_cells.end() ? nullptr : *found;
}

std::optional<Vec2> CollectionGrid::cornerOf(const std::string& uid) const {
    const Node* cell = cellOf(uid);
    return cell ? std::optional(cell->position()) : std::nullopt;
}

void CollectionGrid::refresh(const std::string& uid) {
    if (CollectionCell* cell = cellOf(uid)) {
        cell->refresh();
        updateStageCount(DataManager::sharedManager()->getMonsterInfo(uid)->getStage());
    }
}

void CollectionGrid::moveLeaderFrame(const std::string& uid) {
    // A uid without a card leaves the frame where it stands.
    if (Node* frame = child(kLeaderFrameTag))
        frame->setPosition(cornerOf(uid).value_or(frame->position()));
}

void CollectionGrid::visit(Renderer& renderer) {
    if (!isVisible())
        return;
    const TransformScope scope(renderer, transform());
    // Cards are drawn in parts, one pass at a time, while any other node is drawn whole in a
    // single pass, so the two are kept apart.
    std::vector<CollectionCell*> cells;
    std::vector<Node*> others;
    for (Node* node : children()) {
        const Rect box = node->bounds();
        // What stands above the cards is a pointer, whose pictures lie outside its own rectangle.
        if (node->zOrder() <= CollectionCell::kFigure &&
            !renderer.isInSight({box.x, box.y - kOverhang, box.width, box.height + 2 * kOverhang}))
            continue;
        if (auto* cell = dynamic_cast<CollectionCell*>(node))
            cells.push_back(cell);
        else
            others.push_back(node);
    }

    for (int pass = CollectionCell::kCard; pass <= CollectionCell::kFigure; ++pass) {
        // Cards come before the other nodes of a pass, so a badge lies over the cards' own marks
        // but under their figures.
        for (CollectionCell* cell : cells)
            cell->drawPass(renderer, pass);
        // Higher z-orders are cut to `kFigure`, so a node above the cards is drawn in the last
        // pass, after the cards' figures, instead of being missed by the loop.
        for (Node* node : others)
            if (std::min<int>(node->zOrder(), CollectionCell::kFigure) == pass)
                node->visit(renderer);
    }
}
