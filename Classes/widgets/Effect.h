#pragma once

#include "Classes/widgets/TimelineEffect.h"

/// An effect that clears itself away when its timeline ends.
class Effect : public TimelineEffect {
public:
    /// Multiplies all keyframe times.
    void setStretch(float factor);
    void completedAnimationSequenceNamed(const std::string& name) override;

    /// When false it only hides, ready for the next `startAnimation`.
    bool removeOnCompletion = true;
};
