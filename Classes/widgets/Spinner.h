#pragma once

#include "engine/layout/Bindings.h"
#include "engine/layout/Timelines.h"
#include "engine/text/Label.h"

/// The busy indicator. It swallows every touch until it is stopped.
class Spinner : public engine::Node, public engine::TimelineDelegate, public engine::LayoutBindable {
public:
    /// Reads one and adds it to `parent`; null when its layout cannot be read.
    static Spinner* showOn(engine::Node* parent, int z);

    void setMessage(const std::string& text);
    void setPercent(float percent);
    /// Removes it.
    void stop();

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void completedAnimationSequenceNamed(const std::string& name) override;

private:
    engine::Ref<engine::Label> m_percentLabel, m_messageLabel;
};
