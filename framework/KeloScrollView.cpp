/*
 * Scrolls by moving one container node behind the view: its position is the offset and its scale
 * the zoom. Unanimated changes go through setContentOffset, which clamps them and tells the
 * delegate. An animated offset change runs as an action on the container, with a per-frame timer
 * to do the reporting meanwhile. A zoom scales the container and then corrects the offset, so that
 * one point of the content stays where it was. Drawing is wrapped in a scissor rectangle that is
 * put back afterwards. A container has to be set first, since the offset and zoom methods use it
 * unchecked.
 */
#include "framework/KeloScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

#include <algorithm>

using engine::Node;
using engine::Size;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr Size kDefaultViewSize{200, 200};
constexpr float kAnimationSeconds = 0.15f;
constexpr const char* kReportTimer = "animatedScroll";
constexpr int kScrollActionTag = 0x5C01;
constexpr int kZoomActionTag = 0x5C02;

/// Unlike std::clamp it allows crossed bounds, of which the lower wins.
float bounded(float value, float lower, float upper) {
    return std::max(lower, std::min(value, upper));
}

} // namespace

KeloScrollView* KeloScrollView::create() {
    return engine::create<KeloScrollView>();
}

KeloScrollView* KeloScrollView::create(Size viewSize, Node* container) {
    const auto view = engine::make<KeloScrollView>();
    return view->initWithViewSize(viewSize, container) ? engine::pooled(view) : nullptr;
}

KeloScrollView* KeloScrollView::create(Size viewSize, Node* container, float minScale, float maxScale) {
    KeloScrollView* view = create(viewSize, container);
    if (view) {
        view->setZoomEnabled(true);
        view->m_minScale = minScale;
        view->m_maxScale = maxScale;
    }
    return view;
}

bool KeloScrollView::init() {
    return initWithViewSize(kDefaultViewSize, nullptr);
}

bool KeloScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init())
        return false;
    setViewSize(viewSize);
    setTouchEnabled(true);
    // An empty layer stands in for a missing container, because setContainer ignores null and the
    // other methods would then dereference nothing.
    setContainer(container ? container : engine::create<Layer>());
    m_container->setPosition({0, 0});
    return true;
}

void KeloScrollView::setContainer(Node* container) {
    if (!container)
        return;
    timers().cancel(kReportTimer); // the action that would end it goes with the old container
    // Assigned before the add below, because insert compares the child with m_container to tell
    // the container itself from content that belongs inside it. The reference also keeps the new
    // container alive if removeAll drops a tree that holds it.
    m_container = container;
    removeAll();
    add(container);
}

void KeloScrollView::insert(Node* child) {
    child->setPlacedByCorner(false);
    child->setAnchor({0, 0});
    if (child == m_container)
        Layer::insert(child);
    else
        m_container->add(child);
}

engine::Rect KeloScrollView::getViewRect() const {
    return worldBounds();
}

void KeloScrollView::pause(engine::Object*) {
    m_container->setPaused(true);
    for (Node* child : m_container->children())
        child->setPaused(true);
}

void KeloScrollView::resume(engine::Object*) {
    for (Node* child : m_container->children())
        child->setPaused(false);
    m_container->setPaused(false);
}

void KeloScrollView::visit(engine::Renderer& renderer) {
    if (!isVisible())
        return;
    const engine::TransformScope transformed(renderer, transform());
    // Comes after the transform scope is opened, since the clip window is worked out from the
    // renderer's current transform.
    beforeDraw(renderer);
    drawContent(renderer);
    afterDraw(renderer);
}

void KeloScrollView::beforeDraw(engine::Renderer& renderer) {
    // Saved even when clipping is off, because afterDraw puts it back in either case.
    m_parentScissor = renderer.scissor();
    if (!m_clipping)
        return;
    const engine::Rect window = renderer.transform().apply(localBounds());
    // The intersection keeps a nested view from drawing outside the window of the one around it.
    renderer.setScissor(m_parentScissor ? m_parentScissor->intersection(window) : window);
}

void KeloScrollView::afterDraw(engine::Renderer& renderer) {
    renderer.setScissor(m_parentScissor);
}

Vec2 KeloScrollView::minContainerOffset() const {
    // With a view 200 high and content 500 high at scale 1, y is -300, which shows the top of the
    // content. Content only 100 high gives +100, and as the upper bound is then 100 too, it is
    // pinned to the top. On x the cap at 0 pins narrow content to the left.
    const Size view = getViewSize(), content = getContentSize();
    return {std::min(0.f, view.width - content.width * m_container->scaleX()),
            view.height - content.height * m_container->scaleY()};
}

Vec2 KeloScrollView::maxContainerOffset() const {
    return {0, std::max(0.f, minContainerOffset().y)};
}

void KeloScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    // The margins are in content units, so they grow with the scale. On y the head margin widens
    // the lower bound, because the top of the content shows at the lowest offset: from -300, a
    // head margin of 50 allows -350.
    const Vec2 lower = minContainerOffset(), upper = maxContainerOffset();
    const float scaleX = m_container->scaleX(), scaleY = m_container->scaleY();
    m_container->setPosition(
        {bounded(offset.x, lower.x - m_tailMargin.x * scaleX, upper.x + m_headMargin.x * scaleX),
         bounded(offset.y, lower.y - m_headMargin.y * scaleY, upper.y + m_tailMargin.y * scaleY)});
    reportScroll();
}

void KeloScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // A sequence still under way would otherwise reach its closing call and cancel the timer that
    // is started for the new one.
    m_container->stopAction(kScrollActionTag);
    m_container->run(act::sequence({act::moveTo(seconds, offset), act::call([this] { stoppedAnimatedScroll(); })}),
                     kScrollActionTag);
    // The action moves the container directly, past setContentOffset, so this timer is what tells
    // the delegate of the steps in between.
    timers().everyFrame(kReportTimer, [this](float) { performedAnimatedScroll(); });
}

void KeloScrollView::performedAnimatedScroll() {
    // A drag reports its own moves through setContentOffset.
    if (m_dragging)
        timers().cancel(kReportTimer);
    else
        reportScroll();
}

void KeloScrollView::stoppedAnimatedScroll() {
    timers().cancel(kReportTimer);
    reportScroll();
}

void KeloScrollView::reportScroll() {
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void KeloScrollView::relocateContainer(bool animated) {
    const Vec2 lower = minContainerOffset(), upper = maxContainerOffset();
    Vec2 offset = getContentOffset();
    if (m_direction != kVertical)
        offset.x = bounded(offset.x, lower.x, upper.x);
    if (m_direction != kHorizontal)
        offset.y = bounded(offset.y, lower.y, upper.y);
    // Without a change there is no animation to start and nothing to report.
    if (offset != getContentOffset())
        setContentOffset(offset, animated);
}

void KeloScrollView::stopScrollAnimation() {
    // The report timer has to be cancelled here, because the stopped sequence no longer reaches
    // the call that would do it.
    for (const char* timer : {m_vertical.timer, m_horizontal.timer, kReportTimer})
        timers().cancel(timer);
    m_container->stopActions();
}

void KeloScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kAnimationSeconds);
        return;
    }
    if (!m_zoomEnabled || scale == getZoomScale())
        return;
    // The content under the centre stays put. It is worked out in the view's coordinates, as the offset is, so that
    // this holds for a scaled view too.
    const Vec2 center = m_touchLength != 0 ? m_touchPoint : getViewSize().center();
    // From scale 1 and offset (0, 0), with the centre at (100, 100), a zoom to 2 moves that
    // content point to (200, 200). The drift is (100, 100) and the offset becomes (-100, -100).
    const Vec2 inContent = m_container->transform().inverse().apply(center);
    m_container->setScale(bounded(scale, m_minScale, m_maxScale));
    const Vec2 drift = m_container->transform().apply(inContent) - center;
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    // Set after the scale, so that the clamping uses the bounds of the new scale.
    setContentOffset(getContentOffset() - drift);
}

void KeloScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0) {
        setZoomScale(scale);
    } else if (m_zoomEnabled && scale != getZoomScale()) {
        stopAction(kZoomActionTag);
        // Runs on the view and not on the container, so stopScrollAnimation does not end it.
        run(act::tween(seconds, getZoomScale(), scale, [this](float step) { setZoomScale(step); }), kZoomActionTag);
    }
}
