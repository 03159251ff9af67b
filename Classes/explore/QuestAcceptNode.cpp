/*
 * Offers a quest and passes the player's answer on. Accept and cancel both tell the delegate first
 * and detach afterwards, so the popup is still in place when the delegate is called.
 */
#include "Classes/explore/QuestAcceptNode.h"

#include "Classes/state/QuestManager.h"

void QuestAcceptNode::bindLayout(engine::Bindings& b) {
    QuestPopup::bindLayout(b);
    b.member("m_acceptBtn", m_acceptBtn);
    b.member("m_cancelBtn", m_cancelBtn);
    b.selector("onAccept", this, &QuestAcceptNode::onAccept);
    b.selector("onCancel", this, &QuestAcceptNode::onCancel);
}

std::string QuestAcceptNode::speech() const {
    return QuestManager::sharedManager()->getQuestText(getQuestID());
}

void QuestAcceptNode::onAccept() {
    if (m_delegate)
        m_delegate->onAccept(getQuestID());
    detach();
}

void QuestAcceptNode::onCancel() {
    if (m_delegate)
        m_delegate->onCancel(getQuestID());
    detach();
}
