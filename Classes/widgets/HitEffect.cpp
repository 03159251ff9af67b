/*
 * Starts the default timeline on entering the stage; on leaving, it stops its actions and drops
 * its children.
 */
#include "Classes/widgets/HitEffect.h"

#include "engine/render/Sprite.h"

void HitEffect::onEnterStage() {
    TimelineEffect::onEnterStage();
    engine::Timelines::playOn(this, kDefaultTimeline);
}

void HitEffect::onExitStage() {
    stopAll();
    removeAll();
    TimelineEffect::onExitStage();
}

void HitEffect::scaleSprites(engine::Vec2 factor) {
    // Multiplying keeps each sprite's size: a scale of 0.5 mirrored becomes -0.5, and mirroring
    // again restores it.
    for (engine::Node* child : children())
        if (dynamic_cast<engine::Sprite*>(child))
            child->setScale(child->scaleX() * factor.x, child->scaleY() * factor.y);
}
