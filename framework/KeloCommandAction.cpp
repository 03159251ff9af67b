/*
 * Wraps a command set as an action, so that a sequence can trigger a scene's script. The text is
 * parsed when the action is created, not when it runs.
 */
#include "framework/KeloCommandAction.h"

#include "framework/KeloScene.h"

KeloCommandAction* KeloCommandAction::create(KeloScene* scene, KeloCommandSet* set) {
    KeloCommandAction* action = engine::create<KeloCommandAction>();
    return action->initWithTarget(scene, set) ? action : nullptr;
}

KeloCommandAction* KeloCommandAction::create(KeloScene* scene, const std::string& text, engine::Node* node) {
    return create(scene, scene ? scene->parseCommands(text, node) : nullptr);
}

bool KeloCommandAction::initWithTarget(KeloScene* scene, KeloCommandSet* set) {
    m_scene = scene;
    m_set = set;
    return true;
}

KeloScene* KeloCommandAction::scene() const {
    // The cast holds because initWithTarget, the only place that sets m_scene, takes a KeloScene.
    return static_cast<KeloScene*>(m_scene.get());
}

KeloCommandAction* KeloCommandAction::copy() const {
    return create(scene(), m_set);
}

void KeloCommandAction::execute() {
    // The strong reference keeps the scene alive while its commands run, even if one of them
    // removes it.
    if (const engine::Ref<KeloScene> target = scene())
        target->onCallBackRunKeloCommand(m_set);
}

std::optional<float> KeloCommandAction::advance(engine::ActionRun&, float dt) {
    execute();
    // All of the time is handed back unused, which is how the action takes none.
    return dt;
}
