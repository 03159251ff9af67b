/*
 * Hosts the real game for a target and plays on it at random, with dice seeded from the input. The
 * first begin() launches the window, the application and the small game data, which then last for
 * the whole process. Each begin() also reseeds the dice and sets the clock and the language. A
 * target then loads data, shows nodes and presses on them, while time moves on in wait() one frame
 * after another. end() empties the stage and clears the player from the shared managers, but it
 * leaves the parsed game data in place.
 */
#include "tests/fuzz/Stage.h"

#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/QuestManager.h"
#include "Classes/widgets/WidgetLoaders.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefaults.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "framework/KeloUtil.h"
#include "host/desktop/Window.h"
#include "tests/fuzz/Targets.h"

#include <filesystem>
#include <map>
#include <random>

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace fuzz::stage {
namespace {

constexpr double kStartTime = 1'767'614'400; // a Monday in January 2026
constexpr float kFrameTime = 0.25f;
constexpr screens::Factory kScreens[] = {
    screens::mapScene,       screens::searchScene,         screens::gameScene,
    screens::storeScene,     screens::dungeonPrepareScene, screens::dungeonScene,
    screens::collectionScene};

// Seeded in begin(). Each draw depends on the ones before it, so adding, dropping or reordering a
// choose() changes how a saved input plays out.
std::mt19937 g_dice;

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Does its work on the first call; later calls see the application and return. The file root must
// be set before the content is looked for, and the application must have launched before the game
// data is parsed. A failure aborts, so no run starts on half a launch.
void launch() {
    // Never freed: the context and the application serve the whole process.
    static Window* window = nullptr;
    static Application* application = nullptr;
    if (application)
        return;
    std::string error;
    window = Window::open(true, std::nullopt, error).release();
    require(window, error.c_str());
    window->updateViewport();
    log::setSink([](log::Level, const std::string&, const std::string&) {});
    clock::setManual(true);
    files::setRoot(buildFolder() / "resources");
    require(files::exists("game-data.json"), "the content is baked");
    application = createApplication().release();
    application->onLaunch();
    require(DataManager::sharedManager()->parseGameDataFromJSON(seed("game_data/small.json")),
            "the small game loads");
    registerWidgetLoaders();
}

void collectButtons(Node* node, std::vector<Vec2>& centres) {
    if (!node->isVisible())
        return;
    if (dynamic_cast<MenuItem*>(node))
        centres.push_back(node->toWorld(node->size().center()));
    for (Node* child : node->children())
        collectButtons(child, centres);
}

/// Keeps the pictures that are loaded from being purged, or decoding them again would take most of the run.
void holdPictures() {
    // Lists the folder once, with an empty reference for each picture. The contains() test below
    // takes over just those pictures that are already cached, so holding them causes no decoding
    // of its own.
    static auto& held = *[] {
        auto* pictures = new std::map<std::string, Ref<Texture>>;
        for (const auto& file : std::filesystem::directory_iterator(buildFolder() / "resources/lytResources"))
            (*pictures)["lytResources/" + file.path().filename().string()];
        return pictures;
    }();
    for (auto& [name, texture] : held)
        if (!texture && TextureCache::shared().contains(name))
            texture = TextureCache::shared().load(name);
}

void touch(Phase phase, Vec2 point) {
    TouchDispatcher::shared().dispatch(phase, {{0, point}});
}

} // namespace

void begin(const std::string& input) {
    launch();
    // The hash is the same for equal inputs within one standard library; another library may give
    // the same input a different run.
    g_dice.seed(std::hash<std::string>()(input));
    random::seed(g_dice());
    // Noon UTC plus 0 to 23 hours, so the run starts between Monday 12:00 and Tuesday 11:00, and
    // day changes come within reach.
    clock::set(kStartTime + 3600 * choose(24));
    constexpr const char* kLanguages[] = {"en", "ko", "ja"};
    KeloUtil::setCurrentLanguageCode(kLanguages[choose(std::size(kLanguages))]);
    UserDefaults::shared().open("");
}

// The order matters: fingers are lifted and the scene is replaced while the player is still
// loaded, since nodes that are leaving may still read the record. The player is dropped after
// that.
void end() {
    TouchDispatcher::shared().cancelAll();
    show();
    DataManager* data = DataManager::sharedManager();
    data->startTimer(); // takes the place of a start that is still pending
    data->stopTimer();
    data->setUserData(nullptr);
    data->setPushEventArray(nullptr);
    data->setSelectedStage(1);
    data->setDungeonPhase(0);
    data->showDetailOnEnter = data->facebookLinked = false;
    QuestManager::sharedManager()->dropReceivedQuests();
}

std::string seedFolder() {
    return buildFolder() / "fuzz-seeds/";
}

std::string seed(const std::string& name) {
    const auto content = files::read(seedFolder() + name);
    require(content.has_value(), "the seed can be read");
    return *content;
}

// The file is read once but parsed on each call, so what an earlier run did to the player does not
// carry over.
void loadPlayer() {
    static const std::string text = seed("record/advanced.json");
    require(DataManager::sharedManager()->loadUserData(text), "the advanced player loads");
}

// The limit must be above zero, because the remainder of a division by zero is undefined.
unsigned choose(unsigned limit) {
    return g_dice() % limit;
}

// Rounds up to whole frames: wait(1) runs four, and wait(0.3) runs two. The clock advances before
// the frame, so the frame already sees the new time.
void wait(float seconds) {
    Renderer::shared().setFilling(false);
    for (; seconds > 0; seconds -= kFrameTime) {
        clock::advance(kFrameTime);
        Director::shared().frame(kFrameTime);
    }
}

void render() {
    Renderer::shared().setFilling(true);
    Director::shared().frame(0);
    Renderer::shared().readPixels(); // or the driver would queue the frames without end
}

void tap(Vec2 point) {
    touch(Phase::Began, point);
    touch(Phase::Ended, point);
    wait(kFrameTime);
}

// Buttons are gathered anew for each action, since the last one may have changed the scene. Of ten
// rolls, 0 to 3 press a button, 4 and 5 tap near the centre, 6 and 7 tap anywhere, 8 drags and 9
// waits. Without a button in the window, 0 to 3 tap near the centre too.
void fiddle(int actions) {
    const Size window = Director::shared().designSize();
    const auto anywhere = [&] { return Vec2{float(choose(window.width)), float(choose(window.height))}; };
    while (actions-- > 0) {
        std::vector<Vec2> buttons;
        collectButtons(Director::shared().runningScene(), buttons);
        std::erase_if(buttons, [&](Vec2 centre) { return !Rect::of({}, window).contains(centre); });
        const unsigned roll = choose(10);
        if (roll < 4 && !buttons.empty()) {
            tap(buttons[choose(buttons.size())]);
        } else if (roll < 8) {
            tap(mix(anywhere(), window.center(), roll < 6 ? 0.8f : 0));
        } else if (roll < 9) {
            const Vec2 to = anywhere();
            touch(Phase::Began, anywhere());
            touch(Phase::Moved, to);
            touch(Phase::Ended, to);
        } else {
            wait(2);
        }
    }
}

Node* show(Node* node) {
    const auto scene = make<Scene>();
    scene->add(node);
    // A transition that is under way ends first, and the screen that it brings in may ask for another.
    do {
        Director::shared().changeScene(scene);
        wait(kFrameTime);
    } while (Director::shared().runningScene() != scene);
    return scene;
}

void perhapsVisitAScreen() {
    constexpr unsigned kOneIn = 6;
    if (choose(kOneIn) != 0)
        return;
    const screens::Factory screen = kScreens[choose(std::size(kScreens))];
    DataManager* data = DataManager::sharedManager();
    data->setSelectedStage(1);
    // The dungeon screens need a selected dungeon, while the search screen gets one half of the
    // time. The extra die is thrown for the search screen alone, because the conditions stop at
    // the first that decides.
    if (screen == screens::dungeonPrepareScene || screen == screens::dungeonScene ||
        (screen == screens::searchScene && choose(2) == 0))
        data->setSelectedDungeon(1);
    screens::go(screen, screens::Transition::None);
    wait(1);
    holdPictures();
    fiddle(40);
    holdPictures();
    if (choose(kOneIn) == 0)
        render();
}

} // namespace fuzz::stage
