/*
 * Turns touches into drags, pinches and flings. The first finger starts a drag, which moves the
 * offset once it has passed a small threshold and keeps the latest moves as samples for the fling
 * on release. A second finger that lands before then turns it into a pinch, which sets the zoom
 * from the distance between the two. Touches are held from touchBegan until they end or are
 * cancelled, or until the view forgets them all.
 */
#include "framework/KeloScrollView.h"

#include "engine/core/Device.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/KeloUtil.h"

#include <algorithm>

using engine::Touch;
using engine::Vec2;

namespace {

// A third finger is accepted, but while three are down neither a drag nor a pinch goes on.
constexpr size_t kMaxTouches = 3;
constexpr size_t kMaxSamples = 3;
constexpr float kDragThresholdInches = 0.04375f;

float toInches(float points) {
    // With a frame scale of 2 on both axes and 320 dpi, 7 points are 14 pixels or 0.04375 inches,
    // which just reaches the drag threshold.
    const Vec2 scale = engine::Director::shared().frameScale();
    return std::abs(points * (scale.x + scale.y) * 0.5f / engine::device().dpi);
}

} // namespace

void KeloScrollView::registerTouch() {
    forgetTouches();
    engine::TouchDispatcher::shared().add(this, touchPriority(), false);
}

void KeloScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled)
        forgetTouches();
}

void KeloScrollView::onExitStage() {
    forgetTouches();
    Layer::onExitStage();
}

void KeloScrollView::forgetTouches() {
    m_touches.clear();
    m_dragging = m_touchMoved = false;
}

bool KeloScrollView::holds(const Touch& touch) const {
    return std::find(m_touches.begin(), m_touches.end(), &touch) != m_touches.end();
}

void KeloScrollView::release(const Touch& touch) {
    std::erase(m_touches, &touch);
    // When one finger of a pinch is lifted, m_dragging stays false, so the other does not begin to
    // drag.
    if (m_touches.empty())
        m_dragging = m_touchMoved = false;
}

float KeloScrollView::fingerDistance() const {
    // Measured in the container, so the current zoom is already divided out. Fingers 100 apart at
    // zoom 1 that part to 200 give zoom 2; there they measure 100 again, and 100 * 2 / 100 keeps
    // it at 2.
    return (m_container->toLocal(m_touches[0]->point()) - m_container->toLocal(m_touches[1]->point())).length();
}

bool KeloScrollView::touchBegan(Touch& touch) {
    // Once a drag has moved, further fingers are refused, so it cannot turn into a pinch halfway.
    if (!isShown() || m_touches.size() >= kMaxTouches || m_touchMoved || !getViewRect().contains(touch.point()))
        return false;
    if (!holds(touch))
        m_touches.emplace_back(&touch);

    if (m_touches.size() == 1) {
        m_touchPoint = toLocal(touch.point());
        // This also halts a running fling or bounce, as stepFling cancels its timer when it sees
        // the flag.
        m_dragging = true;
        m_touchLength = 0;
        m_lastMoveTime = KeloUtil::getMillisecondNow();
        m_lastMoveInterval = 0;
        m_samples.clear();
        m_vertical.velocity = m_horizontal.velocity = 0;
    } else if (m_touches.size() == 2) {
        // setZoomScale holds this point still instead of the view's centre while m_touchLength is
        // not zero.
        m_touchPoint = toLocal((m_touches[0]->point() + m_touches[1]->point()) / 2);
        m_touchLength = fingerDistance();
        m_dragging = false;
    }
    return true;
}

void KeloScrollView::touchMoved(Touch& touch) {
    if (!isShown() || !holds(touch))
        return;
    if (m_touches.size() == 1 && m_dragging) {
        drag();
    } else if (m_touches.size() == 2 && !m_dragging) {
        // Fingers that came down on one point give no measure: the pinch starts when they have parted.
        if (m_touchLength == 0)
            m_touchLength = fingerDistance();
        else
            setZoomScale(fingerDistance() * getZoomScale() / m_touchLength);
    }
}

void KeloScrollView::drag() {
    const Vec2 worldPoint = m_touches.front()->point();
    const Vec2 point = toLocal(worldPoint);
    Vec2 delta = point - m_touchPoint;
    if (m_direction == kVertical)
        delta.x = 0;
    else if (m_direction == kHorizontal)
        delta.y = 0;

    if (!m_touchMoved) {
        if (toInches(delta.length()) < kDragThresholdInches)
            return;
        delta = {}; // the content would jump by the threshold otherwise
    }
    // Updated even when the finger is outside the window, so that the content does not jump when
    // it comes back in.
    m_touchPoint = point;
    m_touchMoved = true;
    if (!getViewRect().contains(worldPoint))
        return;

    m_samples.push_back({delta, static_cast<int>(m_lastMoveInterval)});
    if (m_samples.size() > kMaxSamples)
        m_samples.pop_front();
    setContentOffset(getContentOffset() + delta);
    const int64_t now = KeloUtil::getMillisecondNow();
    // Kept for the next sample; the first one after a touch has an interval of 0.
    m_lastMoveInterval = now - std::exchange(m_lastMoveTime, now);
}

void KeloScrollView::touchEnded(Touch& touch) {
    // Asked before the release, which takes the touch off the list. Only the last finger to lift
    // starts a fling, and a cancelled touch starts none.
    if (isShown() && m_touches.size() == 1 && holds(touch))
        startFling();
    release(touch);
}

void KeloScrollView::touchCancelled(Touch& touch) {
    release(touch);
}
