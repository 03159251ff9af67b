#pragma once

#include "engine/layout/Timelines.h"

class HitEffectDelegate {
public:
    virtual ~HitEffectDelegate() = default;
    /// `effect` is the `HitEffect` or `Effect` whose timeline has ended.
    virtual void hitAnimationEnded(engine::Node* effect) = 0;
};

/// What `Effect` and `HitEffect` share: the root of a layout that reports the end of its timelines.
class TimelineEffect : public engine::Node, public engine::TimelineDelegate {
public:
    static constexpr const char* kDefaultTimeline = "Default Timeline";

    /// Shows the node and plays that timeline from its start.
    void startAnimation(const std::string& name = kDefaultTimeline);

    void onEnterStage() override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    HitEffectDelegate* delegate = nullptr;
};
