/*
 * Puts a test into a known game state: shipped resources with a few rows of game data overwritten,
 * one collected monster as leader and dungeon 1 selected. Randomness and sound pass through global
 * hooks that the constructor points at this object and the destructor clears, so m_rolls scripts
 * the outcomes and m_sounds records the effects. A test opens a screen or a fight, acts through
 * press or fingersDown, and then asks shows and heard.
 */
#include "tests/dungeon/DungeonFixture.h"

#include "Classes/state/JsonConverter.h"
#include "Classes/state/PlayerRecord.h"
#include "chat/ChatViews.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Menu.h"
#include "framework/KeloUtil.h"
#include "platform/PlatformHelper.h"

DungeonFixture::DungeonFixture() {
    useShippedResources();
    NxChatManager::RegisterLayoutLoaders();
    // A message of Warning level or above fails the running test. The sink captures nothing, so it
    // holds no pointer to the fixture.
    engine::log::setSink([](engine::log::Level level, const std::string& tag, const std::string& message) {
        EXPECT_LT(level, engine::log::Level::Warning) << tag << ": " << message;
    });
    engine::setLayoutTextSource([](const std::string& key) { return localized(key); });
    m_gameData = JsonConverter::sharedConverter()->dictionaryFrom(engine::files::read("game-data.json").value());
    for (const char* enemy : {"enemy1", "boss1"})
        set("dungeonmonster", enemy, {{"hp", 1000}, {"attack", 30}, {"attack_cooling_time", 4}, {"skill_prob", 0}});
    set("item", "i1", {{"attack", 2}, {"critical_prob", 10}});
    set("monster", "m1", {{"hp", 100}, {"attack", 10}, {"defense", 0}, {"grow_mul", 100}, {"max_lev", 5}});

    // collect writes into the user data, so the record is loaded first.
    data.loadUserData();
    collect("m1");
    data.setLeader("m1");
    data.setSelectedDungeon(1);

    // Scripted rolls are used up from the front, then every roll is 50: with 3 and 99 queued, the
    // draws are 3, 99, 50, 50.
    engine::random::setSource([this] {
        if (m_rolls.empty())
            return 50u;
        const uint32_t number = m_rolls.front();
        m_rolls.pop_front();
        return number;
    });
    engine::audio::setObserver([this](const std::string& operation, const std::string& file) {
        if (operation == "playEffect")
            m_sounds.push_back(file);
    });
}

DungeonFixture::~DungeonFixture() {
    // Both callbacks captured this, so they must go before the object does.
    engine::audio::setObserver({});
    engine::random::setSource({});
    data.setUserData(nullptr);
}

void DungeonFixture::set(const char* table, const std::string& uid, const Fields& fields) {
    // The row must already exist: a null one fails the expectation below. The whole table is
    // serialised and parsed again for each call, since that is how the change reaches data.
    engine::Dictionary* row = tree::getDict(tree::getDict(tree::getDict(m_gameData, table), "data"), uid);
    for (const auto& [key, value] : fields)
        tree::setInt(row, key, value);
    EXPECT_TRUE(row && data.parseGameDataFromJSON(JsonConverter::sharedConverter()->strFrom(m_gameData)));
}

void DungeonFixture::collect(const std::string& uid, int level) {
    tree::setInt(data.getCollectedMonsterInfo(), uid, 1);
    tree::setInt(tree::ensureDict(tree::getDict(data.getUserData(), playerRecord::kMonsterLevelInfo), uid), "level",
                 level);
}

void DungeonFixture::openScreen(screens::Factory screen) {
    screens::go(screen, screens::Transition::None);
    step();
}

void DungeonFixture::fight(int phase) {
    data.setDungeonPhase(phase);
    openScreen(screens::dungeonScene);
    wait(1.1f);
}

void DungeonFixture::press(const std::string& selector) {
    // Takes the topmost match; at() throws if no such button can be pressed.
    tap(engine::findButtons(*layer(), selector).at(0)->worldBounds().center());
}

void DungeonFixture::fingersDown(int count, int firstId) {
    std::vector<engine::TouchDispatcher::Finger> fingers;
    // All fingers land on one point in a single event, with consecutive ids: three from 5 are 5, 6
    // and 7.
    for (int i = 0; i < count; ++i)
        fingers.push_back({firstId + i, kOnEnemy});
    engine::TouchDispatcher::shared().dispatch(engine::TouchDispatcher::Phase::Began, fingers);
}

bool DungeonFixture::shows(const std::string& text) const {
    std::vector<engine::TextNode*> labels;
    KeloUtil::findAllChildsByClass(layer(), labels, KeloUtil::kAnyDepth, false);
    return std::ranges::any_of(labels, [&](auto* label) { return label->isShown() && label->text() == text; });
}

int DungeonFixture::heard(const std::string& word) const {
    return std::ranges::count_if(m_sounds, [&](const std::string& file) { return file.find(word) != file.npos; });
}
