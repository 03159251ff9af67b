#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class Transition;

/// Runs the frames and owns the running scene.
class Director {
public:
    static Director& shared();

    /// The window's size in points, which is stretched over the frame in both directions. 640 x 960 at first.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    /// Gives a node the size of the window, placed by its corner and turning around its centre.
    void fitToWindow(Node& node) const;
    /// Where in the drawing surface the game appears, in pixels from its bottom left. Set by the host.
    Rect viewport() const { return m_viewport; }
    void setViewport(Rect pixels) { m_viewport = pixels; }
    Size frameSize() const { return m_viewport.size(); }
    /// Frame pixels to a point, in x and in y.
    Vec2 frameScale() const;
    /// Searches `folder` first for every resource; the pictures there have `scale` pixels to a point.
    void setContentScale(float scale, const std::string& folder);
    float contentScale() const { return m_contentScale; }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// During a scene change this is the transition.
    Scene* runningScene() const { return m_running; }
    /// From the request for a change until its transition is over.
    bool isChangingScene() const;
    /// Replaces the running scene (or starts the first) before the next drawing; during a transition, after it. Of
    /// several requests the last holds. Null is ignored.
    void changeScene(Scene* scene);
    /// Sets the running scene aside, to come back with `leaveScene`.
    void stackScene(Scene* scene);
    /// Returns to the scene set aside last; when there is none, asks the host to end the application.
    void leaveScene();
    /// Whether the scene now leaving is gone for good rather than set aside.
    bool isDiscardingOutgoing() const { return m_discardOutgoing; }
    void requestExit() { m_exitRequested = true; }
    bool isExitRequested() const { return m_exitRequested; }

    /// While suspended (in the background) frames do nothing.
    void suspend() { m_suspended = true; }
    void resume() { m_suspended = false; }
    bool isSuspended() const { return m_suspended; }

    /// One frame: timers, a pending scene change, drawing, then the pool is drained.
    void frame(float dt);
    /// Draws the present state once more.
    void draw();
    /// A node that is drawn over every scene and stays on the stage through all changes. For the host's dialogs.
    void setOverlay(Node* overlay);
    /// Takes everything off the stage and frees what needs the GL context.
    void shutDown();

private:
    void applySceneChange();
    void endTransition(Transition& transition);

    Size m_designSize{640, 960};
    Rect m_viewport{0, 0, 640, 960};
    float m_contentScale = 1, m_frameInterval = 1.f / 60;
    Ref<Scene> m_running, m_next;
    std::vector<Ref<Scene>> m_setAside;
    Ref<Node> m_overlay;
    bool m_nextStacks = false, m_entryDue = false, m_discardOutgoing = true;
    bool m_suspended = false, m_exitRequested = false;
};

} // namespace engine
