#pragma once

#include "Classes/state/DataManager.h"
#include "engine/core/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostFixture.h"

/// A new player in the baked game, over the real host.
class ShippedGameFixture : public EngineFixture, public TestHost {
protected:
    ShippedGameFixture() {
        useShippedResources();
        EXPECT_TRUE(m_data.parseGameDataFromJSON(engine::files::read("game-data.json").value_or("")));
        m_data.loadUserData();
    }
    ~ShippedGameFixture() override { m_data.stopTimer(); }

    DataManager& m_data = *DataManager::sharedManager();
};
