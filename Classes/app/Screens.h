#pragma once

namespace engine {
class Scene;
}

/// The way from one screen to another, so that no screen includes another's header.
namespace screens {

/// Builds a pooled scene; null when that fails. Each is defined beside its scene class.
using Factory = engine::Scene* (*)();

engine::Scene* introScene();
engine::Scene* mapScene();
engine::Scene* searchScene();
engine::Scene* gameScene();
engine::Scene* dungeonPrepareScene();
engine::Scene* dungeonScene();
engine::Scene* collectionScene();
engine::Scene* storeScene();

enum class Transition { None, CrossFade, ProgressInOut, ProgressOutIn, SplitRows };
inline constexpr float kTransitionSeconds = 0.25f;

/// Replaces the running scene: `screens::go(screens::mapScene)`.
void go(Factory screen, Transition transition = Transition::CrossFade);

} // namespace screens
