/*
 * Sets up the scrolling map of the hub and decides what a tap on a stage or on the dungeon button
 * leads to. A stage tap first meets a saved, unfinished game, then the entry rules in refusalFor,
 * and only then the search scene. The dungeon menu shares the panel flag with the hub, so it does
 * not open over another panel.
 */
#include "Classes/hub/MapLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/hub/DungeonMenu.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/OpeningHours.h"
#include "chat/NxChatManager.h"
#include "engine/layout/Layout.h"
#include "framework/KeloScrollView.h"
#include "platform/PlatformHelper.h"

namespace {

// The tag of the view also tells setMapScrolling which scroll view is reporting.
constexpr int kMapTag = 993, kMapViewTag = 994;
// Map and view are equally high, and the map is 1370 - 640 = 730 wider, so there is only sideways
// room to scroll.
constexpr engine::Size kMapSize{1370, 960}, kMapViewSize{640, 960};
constexpr int kZombieRoadStage = 8;
/// It covers the status bar too.
constexpr Popup kDungeonMenu{.tag = 997, .blockerTag = 1002, .z = 17, .blockerZ = 16};

struct Refusal {
    std::string title, text;
};

/// Why the stage may not be entered now, if it may not.
std::optional<Refusal> refusalFor(int stage) {
    // The first rule that fails gives the message: open stage, then level, then hours.
    const DataManager* data = DataManager::sharedManager();
    const std::string key = DataManager::stageKey(stage);
    if (!data->isStageOpen(key))
        return Refusal{localized("notice"), localized("stage_not_open")};

    const engine::Dictionary* row = data->getStageData(key);
    const std::string name = data->getStageName(key);
    // A level equal to the minimum is enough: with a minimum of 8, level 7 is refused and level 8
    // goes on to the hours.
    if (const int minLevel = tree::getInt(row, "min_lev"); data->getUserLevel() < minLevel)
        return Refusal{localized("notice"), localized("not_enough_level_for_stage", name, minLevel)};

    // A stage without opening hours is not limited by the clock.
    const auto hours = OpeningHours::ofStage(row);
    if (hours && !hours->admits(PlatformHelper::sharedHelper()->getCurrentHour()))
        return Refusal{localized("title_danger_area"),
                       localized("not_open_time_enter", name, OpeningHours::hourText(hours->open),
                                 OpeningHours::hourText(hours->close))};
    return std::nullopt;
}

void explore(int stage) {
    DataManager::sharedManager()->setSelectedStage(stage);
    screens::go(screens::searchScene, screens::Transition::ProgressInOut);
}

} // namespace

void MapLayer::setUpMap() {
    m_map = engine::readLayoutAs<Map>("ui/ui_map_contents.lyti");
    // Without its layout the hub has no map and no scroll view, which is why setMapScrolling
    // checks m_map.
    if (!m_map)
        return;
    m_map->setDelegate(this);
    m_map->setTag(kMapTag);
    m_map->setSize(kMapSize);

    KeloScrollView* view = KeloScrollView::create(kMapViewSize);
    view->setDirection(KeloScrollView::kHorizontal);
    view->setContainer(m_map);
    view->setDelegate(this);
    view->setScrollFinishedListener(this);
    add(view, 0, kMapViewTag);
}

void MapLayer::setMapScrolling(const KeloScrollView* view, bool scrolling) {
    if (view->tag() == kMapViewTag && m_map)
        m_map->setScrolling(scrolling);
}

void MapLayer::onStageBtn(int stage) {
    // resumeSavedEgg comes before the entry rules and has side effects: when it returns true, it
    // has already changed the scene or asked the player, and nothing more may be done with the
    // tap.
    if (NxChatManager::IsChatDialogVisible() || resumeSavedEgg(stage))
        return;
    if (const auto refusal = refusalFor(stage))
        PlatformHelper::sharedHelper()->showMessegeBox(refusal->title, refusal->text);
    else
        explore(stage);
}

// Returns true when it has dealt with the tap, and false when there is no unfinished game and the
// stage should be handled as usual.
bool MapLayer::resumeSavedEgg(int stage) {
    DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* saved = data->loadGameData();
    if (!saved || !data->isGameNotFinished())
        return false;
    // A save that names no stage cannot be resumed, so it is deleted and the tapped stage is
    // explored instead.
    if (!tree::has(saved, "stage")) {
        data->deleteGameData();
        explore(stage);
        return true;
    }

    const int savedStage = tree::getInt(saved, "stage");
    // The saved stage replaces the selection in both cases. A tap on stage 5 with a game saved on
    // stage 3 selects 3 and asks; a tap on 3 resumes at once.
    data->setSelectedStage(savedStage);
    if (stage == savedStage)
        screens::go(screens::gameScene, screens::Transition::ProgressInOut);
    else
        ask(kResumeEggBox,
            localized("exist_not_finished_game", data->getStageName(DataManager::stageKey(savedStage))));
    return true;
}

void MapLayer::onZombieRoad() {
    if (m_idle)
        onStageBtn(kZombieRoadStage);
}

void MapLayer::onDungeon() {
    if (m_panelOpen || NxChatManager::IsChatDialogVisible())
        return;
    const DungeonMenu::Listener listener{.onPick = [this](int dungeon) { switchToDungeon(dungeon); },
                                         .onClose = [this] { closeDungeonMenu(); }};
    // The panel flag is set only when the menu did open, since closeDungeonMenu clears it only
    // when it finds a menu.
    if (DungeonMenu::open(this, kDungeonMenu, m_dungeons, listener))
        setPanelOpen(true);
}

// Tells whether there was a menu to close. Without one the panel flag stays as it is, because
// another panel may have set it.
bool MapLayer::closeDungeonMenu() {
    if (!kDungeonMenu.find(this))
        return false;
    kDungeonMenu.close(this);
    setPanelOpen(false);
    return true;
}

void MapLayer::switchToDungeon(int dungeon) {
    DungeonMenu::enter(dungeon);
}
