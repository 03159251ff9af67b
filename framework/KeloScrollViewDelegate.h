#pragma once

class KeloScrollView;

/// Hears of every change of a scroll view's offset and zoom.
class KeloScrollViewDelegate {
public:
    virtual ~KeloScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(KeloScrollView* view) = 0;
    virtual void scrollViewDidZoom(KeloScrollView* /*view*/) {}
};

/// Hears when a fling or bounce has ended on an axis, which is also the frame after a plain tap.
class KeloScrollViewScrollFinishedListener {
public:
    virtual void onScrollViewXScrollFinished(KeloScrollView* view) = 0;
    virtual void onScrollViewYScrollFinished(KeloScrollView* view) = 0;

protected:
    ~KeloScrollViewScrollFinishedListener() = default;
};
