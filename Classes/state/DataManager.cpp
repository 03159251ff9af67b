/*
 * Creates the one manager on first use and tracks which stage or dungeon was selected last.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "platform/Config.h"
#include "platform/services/NxGameProperty.h"

DataManager::DataManager() : m_freshRecord(playerRecord::makeFresh()) {
    NxGameProperty::sharedInstance()->setPrivateKey(config::kPropertyPrivateKey);
}

DataManager* DataManager::sharedManager() {
    // Never deleted, so the returned pointer stays valid until the process ends.
    static auto* manager = new DataManager;
    return manager;
}

void DataManager::setSelectedStage(int number) {
    m_selectedStage = number;
    m_isDungeonSelected = false;
}

void DataManager::setSelectedDungeon(int number) {
    m_selectedDungeon = number;
    m_isDungeonSelected = true;
}
