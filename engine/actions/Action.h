#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace engine {

class Node;
struct ActionRun;

/// Something that happens to a node over time. An action holds its own progress, so each serves one node at a time.
/// The stock ones are in Actions.h.
class Action : public Object {
public:
    /// Called before the first `advance`, and again for each repetition.
    virtual void start(Node& /*node*/) {}
    /// Lets `dt` seconds pass. Once finished it returns the time that was left over, before that nothing.
    virtual std::optional<float> advance(ActionRun& run, float dt) = 0;
};

/// An action at work on a node.
struct ActionRun {
    Node& node;
    Ref<Action> action;
    int tag;
    /// May be set from inside a callback; composite actions then go no further.
    bool stopped = false;
};

} // namespace engine
