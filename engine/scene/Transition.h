#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that stands in while one scene gives way to another; input is off meanwhile. Its entry starts the old
/// scene's exit and brings the new one on stage; its exit takes the old one off and settles the new one.
class Transition : public Scene {
public:
    Transition(float duration, Scene* incoming);
    /// Fails without an incoming scene.
    bool init() override { return m_incoming != nullptr; }

    Scene* incoming() const { return m_incoming; }
    /// From here on only the incoming scene is drawn.
    void showIncoming();
    /// Hands over to the incoming scene at the next frame.
    void finish();

    void onEnterStage() override;
    void onExitStage() override;
    void stopAll() override;
    void draw(Renderer& renderer) override;

protected:
    float m_duration;
    Ref<Scene> m_incoming;
    /// The scene that was running. A subclass may take it off the stage early and let go of it.
    Ref<Scene> m_outgoing;

private:
    friend class Director;
    bool m_finished = false;
};

/// The stock transitions, pooled, for `Director::changeScene`; null when `incoming` is.
namespace transition {
Scene* crossFade(float duration, Scene* incoming);
/// The new scene opens from the centre outwards.
Scene* progressInOut(float duration, Scene* incoming);
/// The old scene closes in on the centre.
Scene* progressOutIn(float duration, Scene* incoming);
/// The old scene slides away in rows.
Scene* splitRows(float duration, Scene* incoming);
} // namespace transition

} // namespace engine
