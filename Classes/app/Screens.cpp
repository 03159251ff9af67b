/*
 * Builds the next scene through its factory, wraps it in the chosen transition and hands the
 * result to the director. The scene is built before anything is replaced, so a factory that
 * returns null leaves the running screen in place, with a warning in the log.
 */
#include "Classes/app/Screens.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace screens {
namespace {

engine::Scene* broughtInBy(Transition transition, engine::Scene* scene) {
    switch (transition) {
    case Transition::CrossFade: return engine::transition::crossFade(kTransitionSeconds, scene);
    case Transition::ProgressInOut: return engine::transition::progressInOut(kTransitionSeconds, scene);
    case Transition::ProgressOutIn: return engine::transition::progressOutIn(kTransitionSeconds, scene);
    case Transition::SplitRows: return engine::transition::splitRows(kTransitionSeconds, scene);
    case Transition::None: break;
    }
    // `None` has no wrapper, so the bare scene goes to the director.
    return scene;
}

} // namespace

void go(Factory screen, Transition transition) {
    if (engine::Scene* scene = screen())
        engine::Director::shared().changeScene(broughtInBy(transition, scene));
    else
        engine::log::warning("screens", "the next screen could not be built");
}

} // namespace screens
