/*
 * Shows one running quest as its title and progress, such as "Title  (2/5)", and animates its
 * coming and going. The text does not follow the quest by itself: updateProgress must be called
 * after the amounts change.
 */
#include "Classes/explore/QuestList.h"

#include "Classes/state/QuestManager.h"
#include "framework/strutil.h"

namespace {
constexpr const char* kDisappear = "disappear";
}

void QuestList::setQuestID(std::string id) {
    // The base must store the id first, because updateProgress reads it back.
    QuestNode::setQuestID(std::move(id));
    updateProgress();
}

void QuestList::updateProgress() {
    const QuestManager* quests = QuestManager::sharedManager();
    const std::string id = getQuestID();
    showText(strutil::format("%s  (%d/%d)", quests->getQuestTitle(id), quests->getAchievedAmount(id),
                             quests->getRequiredAmount(id)));
}

void QuestList::showAppearAnimation() {
    engine::Timelines::playOn(this, "appear");
}

void QuestList::showDisappearAnimation() {
    engine::Timelines::playOn(this, kDisappear);
}

void QuestList::completedAnimationSequenceNamed(const std::string& name) {
    if (name == kDisappear)
        detach();
}
