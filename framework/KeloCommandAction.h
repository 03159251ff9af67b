#pragma once

#include "engine/actions/Action.h"
#include "framework/KeloCommandSet.h"

class KeloScene;

/// An action that has a scene run a command set, and takes no time. It does nothing once the scene is gone.
class KeloCommandAction : public engine::Action {
public:
    // Both pooled. The set may be null, which the scene reports when the action runs.
    static KeloCommandAction* create(KeloScene* scene, KeloCommandSet* set);
    /// What cannot be parsed goes to the scene's log.
    static KeloCommandAction* create(KeloScene* scene, const std::string& text, engine::Node* node);
    virtual bool initWithTarget(KeloScene* scene, KeloCommandSet* set);

    KeloCommandAction* copy() const;
    KeloCommandSet* getCommandSet() const { return m_set; }
    virtual void execute();
    std::optional<float> advance(engine::ActionRun& run, float dt) override;

private:
    KeloScene* scene() const;

    /// Not owned, since the scene's own timelines hold such actions.
    WeakNode m_scene;
    engine::Ref<KeloCommandSet> m_set;
};
