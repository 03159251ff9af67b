/*
 * Writes the player's achievement points and the attainable total into the panel's labels whenever
 * it enters the stage, and reports to its delegate on closing.
 */
#include "Classes/hub/AchievementList.h"

#include "Classes/state/DataManager.h"
#include "platform/Nodes.h"

namespace {

constexpr int kPointsTag = 10000, kTotalTag = 10001;

} // namespace

void AchievementList::onEnterStage() {
    Node::onEnterStage();
    updatePoint();
}

void AchievementList::close() {
    if (m_delegate)
        m_delegate->onAchievementListClose();
    // Stays last, so the panel is still attached while the delegate is being told.
    detach();
}

void AchievementList::updatePoint() {
    const DataManager* data = DataManager::sharedManager();
    nodes::write(this, kPointsTag, std::to_string(data->getUserAchievementPoint()));
    nodes::write(this, kTotalTag, "/" + std::to_string(data->getTotalAchievementPoint()));
}
