/*
 * Moves one tutorial arrow between the grid, where it marks a monster with a spare copy, and the
 * sell button of the detail view. addSellArrow makes it and keeps its grid place in m_arrowPlace,
 * pointAtSellButton and returnSellArrow carry it across and back, and finishSellTutorial drops it,
 * after which those two find m_sellArrow null.
 */
#include "Classes/collection/CollectionLayer.h"

#include "Classes/collection/CollectionGrid.h"
#include "Classes/state/DataManager.h"
#include "engine/core/UserDefaults.h"
#include "platform/Nodes.h"
#include "platform/Utils.h"

#include <algorithm>

namespace {

constexpr int kArrowTag = 3005, kArrowZ = 10;
constexpr engine::Vec2 kFromCardCorner{80, 10}, kOverSellButton{290, 150};

bool hasSpareCopy(const std::string& uid) {
    return DataManager::sharedManager()->getCollectedCount(uid) > 1;
}

} // namespace

void CollectionLayer::addSellArrow() {
    const std::vector<const Monster*> monsters = CollectionGrid::allMonsters();
    const auto target = std::ranges::find_if(monsters, hasSpareCopy, &Monster::getUid);
    if (!DataManager::sharedManager()->showMonsterSellTutorial() || target == monsters.end())
        return;
    m_arrowPlace = *m_grid->cornerOf((*target)->getUid()) + kFromCardCorner;
    m_sellArrow = Utils::readNodeFromLayout("ui/ui_tutorial_arrow.lyti", m_arrowPlace.x, m_arrowPlace.y);
    m_grid->add(m_sellArrow, kArrowZ, kArrowTag);
}

void CollectionLayer::pointAtSellButton(const std::string& uid) {
    if (!m_sellArrow || !hasSpareCopy(uid))
        return setSellArrowVisible(false);
    // Positions count from the parent, so the arrow is handed to the layer before it gets a place
    // there.
    add(m_sellArrow);
    m_sellArrow->setPosition(kOverSellButton);
}

void CollectionLayer::returnSellArrow() {
    if (!m_sellArrow)
        return;
    m_grid->add(m_sellArrow);
    m_sellArrow->setPosition(m_arrowPlace);
    // It may have been hidden while away, so its visibility is set afresh.
    m_sellArrow->setVisible(DataManager::sharedManager()->showMonsterSellTutorial());
}

void CollectionLayer::setSellArrowVisible(bool visible) {
    nodes::show(m_sellArrow, visible);
}

void CollectionLayer::finishSellTutorial() {
    if (!m_sellArrow)
        return;
    engine::UserDefaults::shared().setBool("did_show_tutorial_sell_monster", true);
    m_sellArrow->detach();
    m_sellArrow = nullptr;
}
