#pragma once

#include "Classes/explore/QuestNode.h"

/// One entry of the list of running quests: the title and the progress.
class QuestList : public QuestNode {
public:
    void setQuestID(std::string id) override;
    void updateProgress();
    void showAppearAnimation();
    /// The entry removes itself when this ends.
    void showDisappearAnimation();

    void completedAnimationSequenceNamed(const std::string& name) override;
};
