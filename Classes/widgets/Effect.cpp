/*
 * Adjusts the speed of an effect's timeline and, when it ends, detaches or hides the effect.
 */
#include "Classes/widgets/Effect.h"

void Effect::setStretch(float factor) {
    if (auto* timelines = engine::Timelines::of(this))
        timelines->setStretch(factor);
}

void Effect::completedAnimationSequenceNamed(const std::string& name) {
    TimelineEffect::completedAnimationSequenceNamed(name);
    // Comes after the base class call, since detaching may drop the last reference to this effect.
    if (removeOnCompletion)
        detach();
    else
        setVisible(false);
}
