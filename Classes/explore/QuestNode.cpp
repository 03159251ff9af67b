/*
 * Binds the label for the quest's text and makes the node the delegate of its timelines on
 * entering the stage; leaving drops its children, actions and user object.
 */
#include "Classes/explore/QuestNode.h"

#include "platform/Nodes.h"

void QuestNode::bindLayout(engine::Bindings& b) {
    b.member("m_textLabel", m_textLabel);
}

void QuestNode::onEnterStage() {
    Node::onEnterStage();
    if (auto* timelines = engine::Timelines::of(this))
        timelines->setDelegate(this);
}

void QuestNode::onExitStage() {
    removeAll();
    stopAll();
    setUserObject(nullptr);
    Node::onExitStage();
}

void QuestNode::showText(const std::string& text) {
    nodes::write(m_textLabel, text);
}
