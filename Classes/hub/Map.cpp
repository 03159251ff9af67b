/*
 * Draws the stage buttons and their stars from the player record and passes taps on to a delegate.
 * Everything is redrawn when the map enters the stage, and again whenever a caller asks for a
 * reload after the record has changed. Buttons are found by stage number and stars by a running
 * tag, so the layout's tags have to match the arithmetic here.
 */
#include "Classes/hub/Map.h"

#include "Classes/state/DataManager.h"
#include "engine/render/FrameCache.h"
#include "engine/widgets/Button.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace {

// Stars are drawn for these stages alone, while buttons are drawn for as many stages as the game
// data has.
constexpr int kStagesWithStars = 7;
constexpr int kFirstStageStarTag = 10000;
// Within a stage button
constexpr int kLevelSignTag = 101, kLevelLabelTag = 102, kNameLabelTag = 103;

} // namespace

int Map::litStars(int collected, int total) {
    if (collected >= total)
        return kStarsPerStage;
    if (collected <= 1)
        return collected;
    // In single precision 3/10 and 6/10 lie just above their thresholds, and so earn the next star.
    const double share = static_cast<float>(collected) / static_cast<float>(total);
    return share <= 0.3 ? 2 : share <= 0.6 ? 3 : 4;
}

void Map::onEnterStage() {
    Node::onEnterStage();
    reload();
}

void Map::reload() {
    engine::FrameCache::shared().loadSheet("lytResources/ui001.plist");
    engine::FrameCache::shared().loadSheet("lytResources/map_btn_001.plist");
    for (int stage = 1; stage <= kStagesWithStars; ++stage)
        drawStars(stage);
    for (int stage = 1; stage <= DataManager::sharedManager()->getNumberOfTotalStage(); ++stage)
        drawButton(stage);
}

void Map::onStageBtn(engine::Node* sender) {
    if (m_delegate && !m_scrolling)
        m_delegate->onStageBtn(sender->tag());
}

void Map::drawButton(int stage) {
    auto* button = dynamic_cast<engine::Button*>(child(stage));
    if (!button)
        return;
    const DataManager* data = DataManager::sharedManager();
    const std::string key = DataManager::stageKey(stage);
    const int minLevel = tree::getInt(data->getStageData(key), "min_lev");
    const bool open = data->isStageOpen(key), levelReached = data->getUserLevel() >= minLevel;

    button->setFrameNamed(strutil::format("map_btn_stage0%d%s.png", stage, open && levelReached ? "" : "_lock"));
    nodes::write(button, kNameLabelTag, data->getStageName(key));
    nodes::write(button, kLevelLabelTag, strutil::format("Lv.%d", minLevel));
    // The level sign appears only when the level is the one thing still missing. A stage that is
    // not open shows the lock picture without it.
    nodes::show(button->child(kLevelSignTag), open && !levelReached);
}

void Map::drawStars(int stage) {
    const DataManager* data = DataManager::sharedManager();
    const auto monsters = tree::texts(data->getMonsterOrder(DataManager::stageKey(stage)));
    const auto collected = std::ranges::count_if(monsters, [&](auto& uid) { return data->didCollectMonster(uid); });
    const int lit = litStars(static_cast<int>(collected), static_cast<int>(monsters.size()));
    for (int i = 0; i < kStarsPerStage; ++i) {
        // Five consecutive tags per stage: for stage 3 and i = 1 this is 10000 + 5 * 2 + 1 =
        // 10011.
        const int tag = kFirstStageStarTag + kStarsPerStage * (stage - 1) + i;
        nodes::showFrame(nodes::find(this, tag), i < lit ? "map_star.png" : "map_star_gray.png");
    }
}
