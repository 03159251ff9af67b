/*
 * Sets up a predictable dungeon battle. The constructor connects the engine's log, layout texts,
 * random numbers and sounds to the fixture, then edits the game data and gives the player one
 * monster as leader. Tests may change rows or queue random numbers before they call fight, which
 * opens the scene and waits until the battle runs. Afterwards they look at the labels on screen
 * and at the sounds recorded so far.
 */
#include "tests/screens/DungeonFixture.h"

#include "Classes/state/PlayerRecord.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Menu.h"
#include "platform/PlatformHelper.h"

#include <numeric>

DungeonFixture::DungeonFixture() {
    // Set before any data is edited, so a warning raised by the edits below counts as well.
    engine::log::setSink([](engine::log::Level level, const std::string& tag, const std::string& message) {
        EXPECT_LT(level, engine::log::Level::Warning) << tag << ": " << message;
    });
    engine::setLayoutTextSource([](const std::string& key) { return localized(key); });
    for (const char* enemy : {"enemy1", "boss1"})
        set("dungeonmonster", enemy, {{"hp", 1000}, {"attack", 30}, {"attack_cooling_time", 4}, {"skill_prob", 0}});
    set("item", "i1", {{"attack", 2}, {"critical_prob", 10}});
    set("monster", "m1", {{"hp", 100}, {"attack", 10}, {"defense", 0}, {"grow_mul", 100}, {"max_lev", 5}});

    collect("m1");
    m_data.setLeader("m1");
    m_data.setSelectedDungeon(1);

    // Queued numbers go out in the order in which the game asks, whatever it asks for, so a test
    // has to know that order. The default is written 50u because both returns of the lambda must
    // have the same type.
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

// The data is applied once the whole row is written. A screen that is already open may have read
// the old values, so edits belong before it.
void DungeonFixture::set(const char* table, const std::string& uid, const Fields& fields) {
    for (const auto& [key, value] : fields)
        tree::setInt(row({table, "data", uid}), key, value);
    applyGameData();
}

// Sets the count to 1 and does not add to it. A second call for the same monster therefore changes
// its level alone.
void DungeonFixture::collect(const std::string& uid, int level) {
    tree::setInt(m_data.getCollectedMonsterInfo(), uid, 1);
    tree::setInt(tree::ensureDict(tree::getDict(m_data.getUserData(), playerRecord::kMonsterLevelInfo), uid),
                 "level", level);
}

void DungeonFixture::openScreen(screens::Factory screen) {
    // Without a transition the new screen is in place after one frame.
    screens::go(screen, screens::Transition::None);
    step();
}

void DungeonFixture::fight(int phase) {
    // The phase is stored before the scene is opened, so that the battle starts in it.
    m_data.setDungeonPhase(phase);
    openScreen(screens::dungeonScene);
    wait(1.1f);
}

// The ids run on from firstId: a count of 3 from 4 gives 4, 5 and 6. Fingers that join others
// still down need a firstId beyond theirs.
void DungeonFixture::fingersDown(int count, int firstId) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), firstId);
    fingers(engine::TouchDispatcher::Phase::Began, ids, kOnEnemy);
}

bool DungeonFixture::shows(const std::string& text) const {
    return std::ranges::any_of(all<engine::TextNode>(),
                               [&](auto* label) { return label->isShown() && label->text() == text; });
}

int DungeonFixture::heard(const std::string& word) const {
    // Looks for the word anywhere in the file name, so a short word also counts other sounds that
    // contain it.
    return std::ranges::count_if(m_sounds, [&](const std::string& file) { return file.find(word) != file.npos; });
}
