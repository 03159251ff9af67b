/*
 * Brings up the baked game with a new player. The game data is kept as an editable dictionary and
 * handed to the data manager as JSON text before the user data is loaded. Edits made through `row`
 * therefore stay unseen until `applyGameData` writes the dictionary out again.
 */
#include "tests/support/ShippedGameFixture.h"

#include "Classes/state/JsonConverter.h"
#include "chat/ChatViews.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

ShippedGameFixture::ShippedGameFixture() {
    useShippedResources();
    NxChatManager::RegisterLayoutLoaders();
    m_gameData = JsonConverter::sharedConverter()->dictionaryFrom(engine::files::read("game-data.json").value());
    applyGameData();
    m_data.loadUserData();
}

ShippedGameFixture::~ShippedGameFixture() {
    // The data manager is shared and outlives this fixture, so its timer must not keep running
    // into the next test.
    m_data.stopTimer();
}

engine::Dictionary* ShippedGameFixture::row(std::initializer_list<std::string> path) {
    engine::Dictionary* found = m_gameData;
    // Descends one key at a time; an empty path gives the whole game data.
    for (const std::string& key : path)
        found = tree::getDict(found, key);
    EXPECT_TRUE(found) << "the game data has no such row";
    return found;
}

void ShippedGameFixture::applyGameData() {
    EXPECT_TRUE(m_data.parseGameDataFromJSON(JsonConverter::sharedConverter()->strFrom(m_gameData)));
}

void ShippedGameFixture::press(const std::string& selector) {
    // `at(0)` throws when the scene has no such button, which fails the test.
    tap(engine::findButtons(runningScene(), selector).at(0)->worldBounds().center());
}

void ShippedGameFixture::fingers(engine::TouchDispatcher::Phase phase, const std::vector<int>& ids,
                                 engine::Vec2 point) {
    std::vector<engine::TouchDispatcher::Finger> event;
    for (const int id : ids)
        event.push_back({id, point});
    engine::TouchDispatcher::shared().dispatch(phase, event);
}

engine::Node& ShippedGameFixture::runningScene() {
    return *engine::Director::shared().runningScene();
}
