#pragma once

#include "engine/layout/Bindings.h"
#include "engine/layout/Timelines.h"
#include "engine/text/TextNode.h"

/// The root of a layout that shows one quest in its "m_textLabel" and hears of the ends of its own timelines.
class QuestNode : public engine::Node, public engine::LayoutBindable, public engine::TimelineDelegate {
public:
    virtual std::string getQuestID() const { return m_questId; }
    virtual void setQuestID(std::string id) { m_questId = std::move(id); }

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;

protected:
    void showText(const std::string& text);

private:
    engine::Ref<engine::TextNode> m_textLabel;
    std::string m_questId;
};
