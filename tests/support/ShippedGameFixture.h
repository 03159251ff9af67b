#pragma once

#include "Classes/state/DataManager.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/KeloUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostFixture.h"

/// A new player in the baked game, over the real host.
class ShippedGameFixture : public EngineFixture, public TestHost {
protected:
    ShippedGameFixture();
    ~ShippedGameFixture() override;

    /// A dictionary of the game data, to edit. The game sees the edits after `applyGameData`.
    engine::Dictionary* row(std::initializer_list<std::string> path);
    void applyGameData();

    /// Taps the topmost button with that selector.
    void press(const std::string& selector);
    /// One event with several fingers on one point.
    static void fingers(engine::TouchDispatcher::Phase phase, const std::vector<int>& ids, engine::Vec2 point);

    /// The nodes of that class in the running scene.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        KeloUtil::findAllChildsByClass(&runningScene(), found, KeloUtil::kAnyDepth, false);
        return found;
    }
    /// Null when there is none.
    template <class T>
    static T* first() {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.front();
    }

    DataManager& m_data = *DataManager::sharedManager();

private:
    static engine::Node& runningScene();

    engine::Ref<engine::Dictionary> m_gameData;
};
