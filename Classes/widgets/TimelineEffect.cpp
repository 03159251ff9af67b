/*
 * Plays a layout's timelines and passes their end on. Entering the stage makes the node its
 * timelines' delegate, so each end reaches `delegate`, if one is set.
 */
#include "Classes/widgets/TimelineEffect.h"

void TimelineEffect::startAnimation(const std::string& name) {
    setVisible(true);
    engine::Timelines::playOn(this, name);
}

void TimelineEffect::onEnterStage() {
    Node::onEnterStage();
    if (auto* timelines = engine::Timelines::of(this))
        timelines->setDelegate(this);
}

void TimelineEffect::completedAnimationSequenceNamed(const std::string& /*name*/) {
    if (delegate)
        delegate->hitAnimationEnded(this);
}
