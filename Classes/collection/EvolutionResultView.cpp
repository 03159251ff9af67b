/*
 * Presents the monster before and after an evolution. setMonsterID fills texts, pictures and stars
 * and keeps both ids, so it needs the labels bound by bindLayout first. Once the transition is
 * over, the sound plays and the ids go to the chat. The close button reports the evolved id to the
 * running collection and saves.
 */
#include "Classes/collection/EvolutionResultView.h"

#include "Classes/collection/CollectionLayer.h"
#include "Classes/state/DataManager.h"
#include "chat/NxChatManager.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/SoundManager.h"

namespace {

constexpr int kCurrentPictureTag = 10000;
constexpr int kFirstEvolvedPictureTag = 20000, kEvolvedPictures = 5;
constexpr int kFirstStarTag = 30000, kStars = 4;

// Goes by the grade before the evolution. From R it gives 3, so stars 30000 to 30002 get opacity
// 255 and 30003 gets 0; null or a grade not listed lights none.
int starsForEvolving(const Monster* monster) {
    const std::string grade = monster ? monster->getGrade() : "";
    return grade == "N" ? 2 : grade == "R" ? 3 : grade == "L" ? 4 : 0;
}

} // namespace

void EvolutionResultView::bindLayout(engine::Bindings& b) {
    b.member("m_mentionLabel", m_mentionLabel);
    b.member("m_nameLabel", m_nameLabel);
    b.selector("onClose", this, &EvolutionResultView::onClose);
}

void EvolutionResultView::setMonsterID(const std::string& currentId, const std::string& evolvedId) {
    m_currentId = currentId;
    m_evolvedId = evolvedId;
    const DataManager* data = DataManager::sharedManager();
    if (const Monster* evolved = data->getMonsterInfo(evolvedId)) {
        m_mentionLabel->setText(evolved->getMention_first());
        m_nameLabel->setText(evolved->getName());
    }

    showPicture(kCurrentPictureTag, currentId);
    for (int i = 0; i < kEvolvedPictures; ++i)
        showPicture(kFirstEvolvedPictureTag + i, evolvedId);

    const int lit = starsForEvolving(data->getMonsterInfo(currentId));
    for (int i = 0; i < kStars; ++i)
        if (Node* star = nodes::find(this, kFirstStarTag + i))
            star->setOpacity(i < lit ? 255 : 0);
}

void EvolutionResultView::showPicture(int tag, const std::string& uid) {
    if (auto* picture = nodes::find<engine::Sprite>(this, tag))
        picture->setFile(pictures::fileOf(uid));
}

void EvolutionResultView::onTransitionFinished() {
    Node::onTransitionFinished();
    SoundManager::sharedManager()->pauseBG();
    SoundManager::sharedManager()->playFX(FX_EVOLUTION);
    NxChatManager::ChatEvolutionMonster(m_currentId, m_evolvedId);
}

void EvolutionResultView::onExitStage() {
    stopAll();
    removeAll();
    Node::onExitStage();
}

void EvolutionResultView::onClose() {
    DataManager* data = DataManager::sharedManager();
    // The new monster has been counted by now, so a count of 1 means that it is the only copy
    // held; with an older copy the count is 2 and the flag false.
    if (CollectionLayer* collection = CollectionLayer::running())
        collection->onEvolutionComplete(m_evolvedId, data->getCollectedCount(m_evolvedId) == 1);
    data->saveUserData(true);
}
