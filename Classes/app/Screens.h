#pragma once

namespace engine {
class Scene;
}

/// The way from one screen to another, so that no screen includes another's header.
namespace screens {

/// Builds a pooled scene; null when that fails. Each is defined beside its scene class.
using Factory = engine::Scene* (*)();

[[gnu::weak]] engine::Scene* introScene();
[[gnu::weak]] engine::Scene* mapScene();
[[gnu::weak]] engine::Scene* searchScene();
[[gnu::weak]] engine::Scene* gameScene();
[[gnu::weak]] engine::Scene* dungeonPrepareScene();
[[gnu::weak]] engine::Scene* dungeonScene();
[[gnu::weak]] engine::Scene* collectionScene();
[[gnu::weak]] engine::Scene* storeScene();

enum class Transition { None, CrossFade, ProgressInOut, ProgressOutIn, SplitRows };
inline constexpr float kTransitionSeconds = 0.25f;

/// Replaces the running scene: `screens::go(screens::mapScene)`.
void go(Factory screen, Transition transition = Transition::CrossFade);

} // namespace screens
