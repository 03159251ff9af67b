/*
 * Plays a scripted tour through the game and pauses at each place for the caller to run frames.
 * `walk` first visits the title, then signs in and fills the player's data, and goes on through
 * hub, album, stage, egg and dungeon. Each group is a list of stops whose steps are played just
 * before its stay. The order matters, because a stop's steps start from whatever the stop before
 * left open, and the later groups rely on what `signIn` gave.
 */
#include "bench/support/Tour.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "chat/NxChatManager.h"
#include "host/desktop/Player.h"
#include "host/desktop/Script.h"

using Phase = engine::TouchDispatcher::Phase;

namespace bench::tour {
namespace {

constexpr int kLevel = 60, kDungeons = 8, kCopies = 12, kPlenty = 1'000'000;

DataManager& data() {
    return *DataManager::sharedManager();
}

void play(DesktopGame& game, const std::string& steps) {
    Player player(game);
    playSteps(player, steps);
}

// Goes straight to a screen, past the buttons that lead there, and waits for its scene, so that
// the steps after it find their controls.
void open(DesktopGame& game, screens::Factory screen, const std::string& name) {
    screens::go(screen);
    Player(game).untilScene(name);
}

/// Makes every walk of the first stage find that; "quest" brings an offer.
void forceFind(const std::string& find) {
    // One kind gets the whole chance of 100 and the others 0. The stage's data is changed in
    // place, so this holds beyond the next walk.
    for (auto* chance : tree::dicts(tree::getArray(data().getStageData("stage1"), "probs")))
        tree::setInt(chance, "prob", tree::getText(chance, "type") == find ? 100 : 0);
}

void rest(DesktopGame&, int) {}

/// Upwards for two thirds of the stay, then back.
void fling(DesktopGame& game, int frame) {
    // One fling takes 15 frames: the finger drags in steps 0 to 7, lifts in step 8 and stays away
    // until 14. A stay of 90 frames holds four flings up and two back.
    constexpr int kFramesPerFling = 15, kDragFrames = 8;
    const int step = frame % kFramesPerFling;
    // Step 4 gives 0.5, halfway between the heights 300 and 700; step 8 gives 1, so the finger
    // lifts at the far end.
    const float share = float(step) / kDragFrames;
    const Phase phase = step == 0 ? Phase::Began : step < kDragFrames ? Phase::Moved : Phase::Ended;
    if (step <= kDragFrames)
        game.touch(phase, {320, engine::mix(300.f, 700.f, frame < kFramesPerStay * 2 / 3 ? share : 1 - share)});
}

// When a stop is added or removed, the steps of the one after it have to change too, as they close
// what was open and press on from there.
struct Stop {
    const char* place;
    /// From the stop before.
    const char* steps;
    // Without an activity the frames of the stay run with no touch at all.
    Activity activity = rest;
};
using Stops = std::initializer_list<Stop>;

// The settings are still open after the last stop; `walk` closes them before it signs in.
const Stops kTitle = {
    {"title", "wait 6.1"},
    {"title_settings", "press onSetting\n wait 0.3"},
};
const Stops kHub = {
    {"cards", "until text Lucky Cards\n wait 1"},
    {"cards_shuffled", "wait 1\n tap 20 480\n wait 1"},
    {"host_dialog", "wait 2\n tap 196 622\n until text You received"},
    {"hub", "dismiss\n wait 1\n dismiss"},
    {"achievements_flung", "press onAchievement\n wait 0.3", fling},
    {"dungeon_list_flung", "press onClose\n wait 0.3\n press onDungeon\n until text Difficulty", fling},
    {"chat", "back\n wait 0.3\n press onBtnChat\n wait 0.3\n press onBtnInput\n type Bench\n"
             "press onDialogClicked\n wait 0.3\n dismiss"},
    {"store", "press onBtnClose\n wait 0.3\n press onEquip\n until scene StoreScene"},
    {"gold_shop", "press onGold\n wait 0.3"},
};
const Stops kAlbum = {
    {"album", ""},
    {"stone_shop", "press onShop\n wait 0.3"},
    {"monster", "back\n wait 0.3\n press onMonsterBtn m1\n wait 0.4"},
    {"evolution", "press onEvolution\n wait 0.3"},
    {"evolving", "press onEvolution\n wait 0.5"},
    {"evolved", "wait 4"},
};
const Stops kStage = {
    {"explore", ""},
    {"quest_offer", "press onSearch\n until text A favour to ask"},
    {"explore_walking", "tap 320 400\n wait 0.5\n press onAccept\n wait 0.6\n press onSearch"},
};
const Stops kEgg = {
    {"egg_menu", "press onMenu\n wait 0.3"},
    {"egg_settings", "press onMenuBtn 4\n wait 0.3"},
    {"egg_tapped", "press onClose\n wait 0.3\n back\n wait 0.3\n until scene GameScene", tapFast},
};
const Stops kDungeon = {
    {"dungeon_preparation", ""},
    {"dungeon_explore", "press onStart\n until scene SearchScene"},
    {"battle_tapped", "press onSearch\n until scene DungeonScene\n wait 1", tapFast},
};

} // namespace

void tapFast(DesktopGame& game, int frame) {
    // Of three frames the first presses, the second releases and the third does nothing. As 90 is
    // a multiple of 3, a stay ends with the finger lifted; a stay of 91 frames would leave it
    // down.
    if (frame % 3 < 2)
        game.touch(frame % 3 == 0 ? Phase::Began : Phase::Ended, {320, 400});
}

void signIn(DesktopGame& game) {
    play(game, "wait 6.1\n press onStart\n until scene MapScene\n wait 0.2\n dismiss");
    // Sets the count of each monster in the order list directly, without playing for them.
    for (const std::string& uid : tree::texts(data().getMonsterOrder()))
        tree::setInt(data().getCollectedMonsterInfo(), uid, kCopies);
    data().setLeader("m1");
    // Raises the level one step at a time, and ends only because each call brings it closer to the
    // maximum.
    while (data().getMonsterLevel("m1") < data().getMonsterInfo("m1")->getMaxLevel())
        data().monsterLevelup("m1");
    for (const char* stone : {"i2000", "i2001", "i2002", "i2003"})
        data().gainInventoryItem(stone, kCopies);
    // Clears dungeons 1 to 7 and leaves the eighth, which `walk` visits last, uncleared.
    // `dungeonCleared` takes no number, so the selection has to come first.
    for (int dungeon = 1; dungeon < kDungeons; ++dungeon) {
        data().setSelectedDungeon(dungeon);
        data().dungeonCleared();
    }
    data().gainGold(kPlenty);
    data().buyItem("i7", true);
    data().equipItem("i7");
    data().setUserLevel(kLevel);
    data().setUserExp(1);
    data().chargeFullStamina();
    NxChatManager::ChatOn(true);
}

void openEgg(DesktopGame& game) {
    // The stage is selected before the scene is opened, since the scene factory is given no stage.
    data().setSelectedStage(8);
    open(game, screens::gameScene, "GameScene");
    Player(game).wait(0.5);
}

// `stay` must return with the game still on the place it was called for, or the next steps will
// not find their buttons.
void walk(DesktopGame& game, const std::function<void(const std::string&, Activity)>& stay) {
    // Copying a `Stops` copies no stops, only a view of an array that lives as long as the
    // program.
    const auto visit = [&](Stops stops) {
        for (const Stop& stop : stops) {
            play(game, stop.steps);
            stay(stop.place, stop.activity);
        }
    };
    visit(kTitle);
    play(game, "press onClose");
    signIn(game);
    // `signIn` has reached the map already, but before it changed the data; opening it anew builds
    // the hub with the full player.
    open(game, screens::mapScene, "MapScene");
    visit(kHub);
    open(game, screens::collectionScene, "CollectionScene");
    visit(kAlbum);
    // The album's last stop ends in an evolution, so the list is opened afresh before it is flung.
    open(game, screens::collectionScene, "CollectionScene");
    stay("album_flung", fling);

    data().setSelectedStage(1);
    forceFind("gold");
    open(game, screens::searchScene, "SearchScene");
    visit(kStage);
    openEgg(game);
    visit(kEgg);

    data().deleteGameData();
    // This is the one dungeon that `signIn` did not clear.
    data().setSelectedDungeon(kDungeons);
    open(game, screens::dungeonPrepareScene, "DungeonPrepareScene");
    visit(kDungeon);
}

} // namespace bench::tour
