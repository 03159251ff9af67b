/*
 * Drives each frame and moves scenes on and off the stage. Requests for a change only record the
 * next scene; `applySceneChange` carries them out between the timers and the drawing, so a scene
 * is not replaced in the middle of its own callback. A transition runs as the scene itself until
 * it has finished, and a change requested meanwhile waits. Entry is a separate step after the
 * swap, signalled by `m_entryDue`.
 */
#include "engine/scene/Director.h"

#include "engine/core/Files.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {
void bringOnStage(Node& node) {
    node.onEnterStage();
    node.onTransitionFinished();
}

// A scene that is only set aside keeps its actions and timers, to continue when it returns.
void takeOffStage(Node& node, bool forGood) {
    node.onExitStart();
    node.onExitStage();
    if (forGood)
        node.stopAll();
}
} // namespace

Director& Director::shared() {
    static auto* instance = new Director;
    return *instance;
}

// Copies the present design size; a later `setDesignSize` does not reach nodes fitted earlier.
void Director::fitToWindow(Node& node) const {
    node.setSize(m_designSize);
    node.setAnchor({0.5f, 0.5f});
    node.setPlacedByCorner(true);
}

Vec2 Director::frameScale() const {
    // The two factors may differ: a viewport of 1280 x 960 over 640 x 960 points gives (2, 1).
    return {m_viewport.width / m_designSize.width, m_viewport.height / m_designSize.height};
}

void Director::setContentScale(float scale, const std::string& folder) {
    m_contentScale = scale;
    files::setResolutionFolder(folder, scale);
}

bool Director::isChangingScene() const {
    return m_next || dynamic_cast<Transition*>(m_running.get());
}

void Director::changeScene(Scene* scene) {
    // Asking for the scene already running leaves an earlier pending request in place.
    if (!scene || scene == m_running)
        return;
    m_next = scene;
    m_nextStacks = false;
}

void Director::stackScene(Scene* scene) {
    changeScene(scene);
    // Must follow `changeScene`, which clears the flag. The comparison leaves the flag alone when
    // the request was ignored, as for null.
    m_nextStacks |= scene && m_next == scene;
}

void Director::leaveScene() {
    if (m_setAside.empty())
        return requestExit();
    // `m_next` takes its reference before the pop drops the one in the list, so the scene survives
    // the move.
    changeScene(m_setAside.back());
    m_setAside.pop_back();
}

void Director::endTransition(Transition& transition) {
    // Keeps the transition alive while it is taken off the stage, since `m_running` no longer
    // holds it.
    const Ref<Scene> held = std::exchange(m_running, transition.incoming());
    takeOffStage(transition, true);
}

void Director::applySceneChange() {
    if (auto* transition = dynamic_cast<Transition*>(m_running.get())) {
        if (!transition->m_finished)
            return;
        endTransition(*transition);
    }
    if (!m_next)
        return;

    TouchDispatcher::shared().cancelAll();
    // Read after a finished transition has been replaced, so the outgoing scene is the one it
    // brought in, not the transition.
    const Ref<Scene> incoming = std::move(m_next), outgoing = m_running;
    m_discardOutgoing = !m_nextStacks;
    if (outgoing && !m_discardOutgoing)
        m_setAside.push_back(outgoing);
    // A transition receives the old scene still on the stage; without one, the old scene leaves
    // here.
    if (auto* transition = dynamic_cast<Transition*>(incoming.get()))
        transition->m_outgoing = outgoing;
    else if (outgoing)
        takeOffStage(*outgoing, m_discardOutgoing);
    m_running = incoming;
    m_entryDue = true;
}

void Director::frame(float dt) {
    if (m_suspended)
        return;
    // Timers come first, so a change they request takes effect in this same frame.
    Scheduler::shared().tick(dt);
    applySceneChange();
    // Entered only here, where the old scene is no longer held, so that a transition can free it early.
    if (std::exchange(m_entryDue, false))
        bringOnStage(*m_running);
    draw();
    pool::drain();
}

void Director::draw() {
    Renderer& renderer = Renderer::shared();
    renderer.setSurface({.viewport = m_viewport, .extent = m_designSize});
    renderer.clear({0, 0, 0, 255});
    // Pictures that were deferred while nothing was being filled are needed now, before any node
    // draws.
    if (renderer.isFilling())
        TextureCache::shared().decodeInUse();
    if (m_running)
        m_running->visit(renderer);
    if (m_overlay)
        m_overlay->visit(renderer);
    renderer.flush();
}

void Director::setOverlay(Node* overlay) {
    if (m_overlay)
        takeOffStage(*m_overlay, true);
    m_overlay = overlay;
    if (m_overlay)
        bringOnStage(*m_overlay);
}

void Director::shutDown() {
    TouchDispatcher::shared().cancelAll();
    // Even an unfinished transition is ended, so that the scene it was bringing in is the one
    // taken off below.
    if (auto* transition = dynamic_cast<Transition*>(m_running.get()))
        endTransition(*transition);
    if (m_running)
        takeOffStage(*m_running, true);
    setOverlay(nullptr);
    *this = Director();
    files::setResolutionFolder({}, 1);
    // Comes after the director has dropped its scenes and before the caches and shaders go.
    pool::drain();
    Renderer::shared().flush();
    FrameCache::shared().clear();
    TextureCache::shared().clear();
    Shader::releaseAll();
}

} // namespace engine
