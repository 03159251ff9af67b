/*
 * Builds the screen on entry: the background, the dungeon's name, the team's slots, the page dots
 * and the foes. The pages lie side by side on one strip node, and a swipe turns them by sliding
 * that node a whole page width. pageCount() depends on m_monsterCount, which initView() therefore
 * sets before it adds slots or dots. While a slide runs, m_scrolling turns further swipes away.
 */
#include "Classes/dungeon/DungeonPrepareLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/dungeon/BattleOrder.h"
#include "Classes/dungeon/DungeonPictures.h"
#include "Classes/state/GameState.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"

namespace act = engine::act;

namespace {

constexpr int kColumns = 5, kPerPage = 10;
// The y step is negative because y grows upwards, so the second row lies at 673 - 173 = 500. The
// last column is at 87 + 4 * 117 = 555, within the page's 640.
constexpr engine::Vec2 kFirstSlot{87, 673}, kSlotStep{117, -173};
constexpr float kPageWidth = 640, kSlotIconScale = 0.85f;
constexpr int kSlotZ = 0, kSlotIconZ = 1;
enum SlotTag { kCardTag = 1, kLeaderCardTag, kLevelTag };

constexpr float kLeastSwipe = 75, kPageSeconds = 0.25f;
constexpr float kDotStep = 28;
constexpr engine::Color kDotColor = engine::Color::hex(0xd9b57c), kPresentDotColor = engine::Color::hex(0x7d4630);

constexpr engine::Vec2 kFoeFeet{0.5f, 0.05f};
constexpr float kFoeStep = 175, kFoeScale = 0.36f, kBossScale = 0.42f;

} // namespace

void DungeonPrepareLayer::bindLayout(engine::Bindings& b) {
    b.member("m_bgImage", m_bgImage);
    b.member("m_nameLabel", m_nameLabel);
    b.member("m_pageDots", m_pageDots);
    b.member("m_noTeamLabel", m_noTeamLabel);
    b.member("m_foes", m_foes);
    b.selector("onStart", this, &DungeonPrepareLayer::onStart);
    b.selector("onClose", this, &DungeonPrepareLayer::onClose);
}

void DungeonPrepareLayer::onEnterStage() {
    BaseLayer::onEnterStage();
    setTouchEnabled(true);
    initView();
}

void DungeonPrepareLayer::onExitStage() {
    stopAll();
    removeAll();
    BaseLayer::onExitStage();
}

void DungeonPrepareLayer::initView() {
    nodes::showFile(m_bgImage, dungeonPictures::background());
    nodes::write(m_nameLabel, tree::getLocalized(gameState().getDungeonDataForCurrentDungeon(), "name"));
    m_statusBar = Utils::addStatusBar(this, false);
    pictures::loadSheets({"ui001"}); // the common sheet, for what the effects and slots may name from it

    const battleOrder::Lineup team = battleOrder::team();
    m_monsterCount = static_cast<int>(team.size());
    m_pageStrip = engine::create<engine::Node>();
    add(m_pageStrip);
    // Runs to the end of the last page, so spare places get empty slots: 12 monsters make 2 pages
    // with 20 slots, 8 of them empty. An empty team still gets one page of ten.
    for (int i = 0; i < pageCount() * kPerPage; ++i)
        addSlot(i, i < m_monsterCount ? team[i] : nullptr);
    nodes::show(m_noTeamLabel, team.empty());
    showPageDots();
    addFoes();
}

void DungeonPrepareLayer::addSlot(int index, const Monster* monster) {
    // Index 17 gives page 1, row 1 and column 2, so the slot goes to x = 87 + 640 + 2 * 117 = 961
    // and y = 500.
    const int page = index / kPerPage, row = index % kPerPage / kColumns, column = index % kColumns;
    const engine::Vec2 place =
        kFirstSlot + engine::Vec2{page * kPageWidth + column * kSlotStep.x, row * kSlotStep.y};
    engine::Node* slot = Utils::readNodeFromLayout("ui/ui_dungeon_slot.lyti", place.x, place.y);
    m_pageStrip->add(slot, kSlotZ);
    if (!monster)
        return;

    const std::string uid = monster->getUid();
    const int level = gameState().getMonsterLevel(uid);
    nodes::show(nodes::find(slot, uid == gameState().getLeaderID() ? kLeaderCardTag : kCardTag), true);
    nodes::write(slot, kLevelTag, level == monster->getMaxLevel() ? "MAX" : strutil::format("Lv. %d", level));
    // The icon is the slot's sibling, not its child, so it needs the same place on the strip and a
    // higher z to lie over it.
    if (engine::Sprite* icon = dungeonPictures::icon(*monster)) {
        icon->setPosition(place);
        icon->setScale(kSlotIconScale);
        m_pageStrip->add(icon, kSlotIconZ);
    }
}

void DungeonPrepareLayer::addFoes() {
    // A foe that is unknown or whose picture gives no sprite is left out, and the others still
    // appear.
    const auto addFoe = [this](const std::string& uid, float x, float scale) {
        const DungeonMonster* foe = gameState().getDungeonMonsterInfo(uid);
        auto* sprite = foe ? engine::Sprite::fromFile(pictures::fileOf(foe->getSpriteName())) : nullptr;
        if (!sprite || !m_foes)
            return;
        sprite->setAnchor(kFoeFeet);
        sprite->setX(x);
        sprite->setScale(scale);
        m_foes->add(sprite);
    };
    const auto* dungeon = gameState().getDungeonDataForCurrentDungeon();
    const auto* guards = tree::getArray(dungeon, "enemy");
    // The two guards stand 175 to either side of the boss, who is larger and in the middle.
    addFoe(tree::textAt(guards, 0), -kFoeStep, kFoeScale);
    addFoe(tree::textAt(guards, 1), kFoeStep, kFoeScale);
    addFoe(tree::getText(dungeon, "boss"), 0, kBossScale);
}

int DungeonPrepareLayer::pageCount() const {
    // Rounds up: 10 monsters give 9 / 10 + 1 = 1 page and 11 give 2. For none, -1 / 10 truncates
    // to 0, which still leaves 1 page.
    return (m_monsterCount - 1) / kPerPage + 1;
}

void DungeonPrepareLayer::touchesBegan(const engine::Touches& touches) {
    m_touchStart = touches.front()->point();
}

void DungeonPrepareLayer::touchesEnded(const engine::Touches& touches) {
    const float leftward = m_touchStart.x - touches.front()->point().x;
    // A finger that ends 75 or less to either side of its start turns nothing. Moving left brings
    // the next page, as the strip follows the finger.
    if (std::abs(leftward) > kLeastSwipe)
        turnPage(leftward > 0 ? 1 : -1);
}

void DungeonPrepareLayer::turnPage(int step) {
    if (m_scrolling || m_page + step < 0 || m_page + step >= pageCount())
        return;
    m_scrolling = true;
    m_page += step;
    showPageDots();
    // The target is absolute, -640 for page 1, so it follows from m_page alone and no error builds
    // up over many turns.
    m_pageStrip->run(act::sequence(
        {act::moveTo(kPageSeconds, {-m_page * kPageWidth, 0}), act::call([this] { m_scrolling = false; })}));
}

void DungeonPrepareLayer::showPageDots() {
    if (!m_pageDots || pageCount() == 1)
        return;
    m_pageDots->removeAll();
    for (int page = 0; page < pageCount(); ++page)
        if (auto* dot = engine::Sprite::fromFrame("kit_fx_dot.png")) {
            // Centres the row on m_pageDots: 3 pages give x = -28, 0 and 28, and 2 pages give -14
            // and 14. The float divisor keeps the half step.
            dot->setX((page - (pageCount() - 1) / 2.f) * kDotStep);
            dot->setScale(page == m_page ? 0.55f : 0.42f);
            dot->setColor(page == m_page ? kPresentDotColor : kDotColor);
            m_pageDots->add(dot);
        }
}

void DungeonPrepareLayer::onStart() {
    gameState().logDungeonEvent("dungeon_start");
    screens::go(screens::searchScene);
}

void DungeonPrepareLayer::onClose() {
    screens::go(screens::mapScene);
}
