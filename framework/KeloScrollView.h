#pragma once

#include "engine/scene/Layer.h"
#include "framework/KeloScrollViewDelegate.h"

#include <deque>
#include <optional>

/// A clipped window onto a larger node, the container, which the player drags, flings and (when enabled) pinches.
/// The node's own `size` is the window's; the content size is the container's. Children that are added go into the
/// container.
class KeloScrollView : public engine::Layer {
public:
    enum Direction : int { kHorizontal = 0, kVertical = 1, kBoth = 2 };

    static KeloScrollView* create();
    /// Without a container it makes an empty one.
    static KeloScrollView* create(engine::Size viewSize, engine::Node* container = nullptr);
    /// With zoom enabled.
    static KeloScrollView* create(engine::Size viewSize, engine::Node* container, float minScale, float maxScale);
    /// A view of 200 x 200.
    bool init() override;
    bool initWithViewSize(engine::Size viewSize, engine::Node* container);

    void setDelegate(KeloScrollViewDelegate* delegate) { m_delegate = delegate; }
    void setScrollFinishedListener(KeloScrollViewScrollFinishedListener* listener) { m_listener = listener; }
    int getDirection() const { return m_direction; }
    virtual void setDirection(int direction) { m_direction = direction; }
    // How far the content may be pulled past its top, bottom, left and right end.
    virtual void setHeadBounceHeight(float margin) { m_headMargin.y = margin; }
    virtual void setTailBounceHeight(float margin) { m_tailMargin.y = margin; }
    virtual void setHeadBounceWidth(float margin) { m_headMargin.x = margin; }
    virtual void setTailBounceWidth(float margin) { m_tailMargin.x = margin; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }

    // --- Content

    engine::Node* getContainer() const { return m_container; }
    /// Replaces everything in the view. Null is ignored.
    void setContainer(engine::Node* container);
    engine::Size getViewSize() const { return size(); }
    void setViewSize(engine::Size viewSize) { setSize(viewSize); }
    engine::Size getContentSize() const { return m_container->size(); }
    void setContentSize(engine::Size contentSize) { m_container->setSize(contentSize); }
    /// The window in world coordinates.
    engine::Rect getViewRect() const;
    /// Holds or continues the actions and timers of the container and its direct children.
    void pause(engine::Object* sender = nullptr);
    void resume(engine::Object* sender = nullptr);

    // --- Offset: the container's position. Content that is smaller than the window hugs the top left.

    engine::Vec2 getContentOffset() const { return m_container->position(); }
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    /// Unanimated, the offset is clamped to the bounds and their margins; animated, it is not.
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds);
    /// Brings the offset back between the bounds, on the axes that scroll.
    void relocateContainer(bool animated);
    /// Ends flings, bounces and animated offset changes.
    virtual void stopScrollAnimation();
    /// Starts a bounce on each axis whose offset is out of bounds.
    virtual void checkAndDoUnOverScroll();

    // --- Zoom

    virtual void setZoomEnabled(bool enabled) { m_zoomEnabled = enabled; }
    float getZoomScale() const { return m_container->scaleX(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    bool hasClippingArea() const override { return m_clipping; }
    bool isScrolling() const override { return m_touchMoved; }
    void visit(engine::Renderer& renderer) override;
    void onExitStage() override;
    void setTouchEnabled(bool enabled) override;
    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

protected:
    void insert(engine::Node* child) override;
    void registerTouch() override;
    /// Lets go of every touch, for when their ends will not be heard.
    virtual void forgetTouches();
    size_t touchCount() const { return m_touches.size(); }

private:
    /// The fling on one axis. `bounce` is +1 on the way back to the lower bound, -1 to the upper, else 0.
    struct Axis {
        float engine::Vec2::*coordinate;
        const char* timer;
        void (KeloScrollViewScrollFinishedListener::*onFinished)(KeloScrollView*);
        float velocity = 0, startVelocity = 0;
        int bounce = 0;
    };
    /// One move of a drag, and the milliseconds between the two moves before it.
    struct Sample {
        engine::Vec2 delta;
        int interval;
    };

    void beforeDraw(engine::Renderer& renderer);
    void afterDraw(engine::Renderer& renderer);

    void reportScroll();
    void performedAnimatedScroll();
    void stoppedAnimatedScroll();

    bool holds(const engine::Touch& touch) const;
    void release(const engine::Touch& touch);
    void drag();
    float fingerDistance() const;

    void startFling();
    void scheduleFling(Axis& axis);
    void stepFling(Axis& axis, float dt);
    bool isOutside(const Axis& axis, float offset) const;
    void aimBounce(Axis& axis, float offset);
    void setOffsetOn(const Axis& axis, float offset);

    KeloScrollViewDelegate* m_delegate = nullptr;
    KeloScrollViewScrollFinishedListener* m_listener = nullptr;
    engine::Ref<engine::Node> m_container;
    int m_direction = kVertical;
    bool m_clipping = true;
    /// What was in force before the view began to draw.
    std::optional<engine::Rect> m_parentScissor;
    engine::Vec2 m_headMargin, m_tailMargin;
    bool m_zoomEnabled = false;
    float m_minScale = 0, m_maxScale = 0;

    engine::Touches m_touches;
    bool m_dragging = false, m_touchMoved = false;
    /// The latest point of a drag, or the middle of a pinch, in the view's coordinates.
    engine::Vec2 m_touchPoint;
    /// The fingers' distance in the container when the pinch began.
    float m_touchLength = 0;
    int64_t m_lastMoveTime = 0, m_lastMoveInterval = 0;
    std::deque<Sample> m_samples;

    Axis m_vertical{&engine::Vec2::y, "flingY", &KeloScrollViewScrollFinishedListener::onScrollViewYScrollFinished};
    Axis m_horizontal{&engine::Vec2::x, "flingX",
                      &KeloScrollViewScrollFinishedListener::onScrollViewXScrollFinished};
};
