/*
 * Carries the offset on after a drag and brings it back when it is out of bounds. startFling turns
 * the last drag samples into a speed for each axis, and a timer per axis then calls stepFling
 * every frame. Each step finds its place on a shared curve from the present speed and moves along
 * it, until a frame moves the content by less than a point. An axis that stops out of bounds is
 * turned round by aimBounce on the same timer; otherwise the timer ends and the listener is told.
 */
#include "framework/KeloScrollView.h"

#include <algorithm>

using engine::Vec2;

namespace {

// Every fling and bounce is the tail of one curve, which starts at kCurveSpeed, lasts a second and travels
// kCurveDistance. The present speed tells where on the curve an axis is.
constexpr float kCurveDistance = 666.6667f;
// The curve's slope at its start is 3, so this is 3 * kCurveDistance; the two must change
// together.
constexpr float kCurveSpeed = 2000;
constexpr float kMaxSpeed = 4000;
constexpr float kOverScrollDamping = 0.8f;
constexpr float kStopDistance = 1;

float curve(float t) {
    // This is 1 - (1 - t)^3: at half a second 0.875 of the distance is done.
    return t < 1 ? 3 * t - 3 * t * t + t * t * t : 1;
}

float curveSlope(float t) {
    return t < 1 ? 3 * (1 - t) * (1 - t) : 0;
}

/// The speed from which the curve comes to rest after exactly this distance.
float speedToTravel(float distance) {
    // With the share s of the time left, the distance left is D * s^3 and the speed 3 * D * s^2,
    // hence the power of two thirds. An eighth of kCurveDistance gives a quarter of kCurveSpeed,
    // 500.
    return static_cast<float>(3.0 * kCurveDistance * std::pow(distance / kCurveDistance, 0.6666667f));
}

} // namespace

void KeloScrollView::startFling() {
    Vec2 distance;
    int64_t milliseconds = 0;
    for (const Sample& sample : std::exchange(m_samples, {})) {
        distance += sample.delta;
        milliseconds += sample.interval;
    }
    // Three moves of 10 points with intervals of 0, 16 and 16 ms give 30 * 1000 / 32 = 937.5
    // points a second. The floor of 1 ms avoids a division by zero.
    const Vec2 velocity = distance * 1000 / static_cast<float>(std::max<int64_t>(milliseconds, 1));
    for (Axis* axis : {&m_vertical, &m_horizontal}) {
        axis->velocity = axis->startVelocity = std::clamp(velocity.*axis->coordinate, -kMaxSpeed, kMaxSpeed);
        axis->bounce = 0;
        // Scheduled at zero speed too, so that an axis let go out of bounds still gets its bounce.
        scheduleFling(*axis);
    }
}

void KeloScrollView::checkAndDoUnOverScroll() {
    for (Axis* axis : {&m_vertical, &m_horizontal}) {
        const float offset = getContentOffset().*axis->coordinate;
        if (isOutside(*axis, offset)) {
            aimBounce(*axis, offset);
            scheduleFling(*axis);
        }
    }
}

void KeloScrollView::scheduleFling(Axis& axis) {
    timers().everyFrame(axis.timer, [this, &axis](float dt) { stepFling(axis, dt); });
}

bool KeloScrollView::isOutside(const Axis& axis, float offset) const {
    return offset < minContainerOffset().*axis.coordinate || offset > maxContainerOffset().*axis.coordinate;
}

void KeloScrollView::aimBounce(Axis& axis, float offset) {
    const float lower = minContainerOffset().*axis.coordinate, upper = maxContainerOffset().*axis.coordinate;
    axis.bounce = offset < lower ? 1 : -1;
    axis.velocity = axis.startVelocity =
        axis.bounce * speedToTravel(offset < lower ? lower - offset : offset - upper);
}

void KeloScrollView::setOffsetOn(const Axis& axis, float offset) {
    Vec2 both = getContentOffset();
    both.*axis.coordinate = offset;
    setContentOffset(both);
}

void KeloScrollView::stepFling(Axis& axis, float dt) {
    if (m_dragging) {
        timers().cancel(axis.timer);
        return;
    }
    if (dt <= 0)
        return; // standing still in no time is not the end of the fling

    const float offset = getContentOffset().*axis.coordinate;
    const bool outside = isOutside(axis, offset);
    const float sign = axis.startVelocity >= 0 ? 1 : -1;
    // Inverts the slope: a speed of 500 is a quarter of kCurveSpeed, so half of the time is left
    // and this is 0.5. Speeds above kCurveSpeed give a negative time, before the curve's start.
    const float before = 1 - std::sqrt(std::max(0.f, axis.velocity / (sign * kCurveSpeed)));
    const float after = before + dt;
    setOffsetOn(axis, offset + sign * kCurveDistance * (curve(after) - curve(before)));

    // Measured after setContentOffset has clamped, so running into the margin counts as stopping.
    if (std::abs(getContentOffset().*axis.coordinate - offset) >= kStopDistance) {
        // A bounce is not damped, since its speed was chosen to end on the bound.
        const float damping = outside && axis.bounce == 0 ? kOverScrollDamping : 1;
        axis.velocity = sign * kCurveDistance * curveSlope(after) * damping;
        return;
    }
    if (axis.bounce != 0) {
        // Closes the last fraction, so that the axis rests exactly on its bound.
        setOffsetOn(axis, (axis.bounce > 0 ? minContainerOffset() : maxContainerOffset()).*axis.coordinate);
    } else if (outside) {
        aimBounce(axis, offset);
        return;
    }
    timers().cancel(axis.timer);
    if (m_listener)
        (m_listener->*axis.onFinished)(this);
}
