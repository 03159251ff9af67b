/*
 * Claims single touches and swallows them, with an optional tint.
 */
#include "Classes/widgets/TouchConsumeLayer.h"

#include "engine/scene/ColorLayer.h"

TouchConsumeLayer::TouchConsumeLayer() {
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(kPriority);
    setTouchEnabled(true);
}

void TouchConsumeLayer::setColor(engine::Color color) {
    // The tint is a child layer, so a second call lays another over the first.
    add(engine::create<engine::ColorLayer>(color));
}
