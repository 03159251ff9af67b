#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

#include <vector>

/// The stock actions: `node->run(act::sequence({act::moveTo(0.2f, place, ease::backOut), act::remove()}))`.
namespace engine::act {

using Ptr = Ref<Action>;

Ptr moveTo(float seconds, Vec2 position, Curve curve = {});
/// Relative moves and jumps add to whatever else moves the node meanwhile.
Ptr moveBy(float seconds, Vec2 distance, Curve curve = {});
Ptr jumpTo(float seconds, Vec2 position, float height, int jumps, Curve curve = {});
Ptr jumpBy(float seconds, Vec2 distance, float height, int jumps, Curve curve = {});
Ptr scaleTo(float seconds, float scale, Curve curve = {});
Ptr scaleTo(float seconds, Vec2 scale, Curve curve = {});
Ptr scaleBy(float seconds, float factor, Curve curve = {});
/// Turns the shorter way round.
Ptr rotateTo(float seconds, float degrees, Curve curve = {});
Ptr rotateBy(float seconds, float degrees, Curve curve = {});
Ptr fadeTo(float seconds, uint8_t opacity, Curve curve = {});
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Ptr fadeIn(float seconds);
Ptr fadeOut(float seconds);
Ptr tintTo(float seconds, Color color, Curve curve = {});
/// Leaves the visibility as it found it.
Ptr blink(float seconds, int times);
/// Hands `apply` the values from `from` to `to`.
Ptr tween(float seconds, float from, float to, std::function<void(float)> apply, Curve curve = {});
Ptr delay(float seconds);

Ptr call(std::function<void()> callback);
Ptr callWithNode(std::function<void(Node&)> callback);
Ptr show();
Ptr hide();
/// Removes the node from its parent.
Ptr remove();

Ptr sequence(std::vector<Ptr> actions);
/// All at once; finishes with the longest.
Ptr spawn(std::vector<Ptr> actions);
Ptr repeat(Ptr action, int times);
Ptr forever(Ptr action);

} // namespace engine::act
