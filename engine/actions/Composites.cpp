// The actions that take no time, and those made of other actions.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine::act {
namespace {

// Returns the whole dt, so the next action of a sequence starts within the same frame.
class Call : public Action {
public:
    explicit Call(std::function<void(Node&)> callback) : m_callback(std::move(callback)) {}

    std::optional<float> advance(ActionRun& run, float dt) override {
        m_callback(run.node);
        return dt;
    }

private:
    std::function<void(Node&)> m_callback;
};

/// Runs its parts one after another, for a number of rounds.
class Sequence : public Action {
public:
    // Rounds are counted down only while above 0, so -1 never runs out.
    static constexpr int kEndless = -1;

    Sequence(std::vector<Ptr> parts, int rounds) : m_parts(std::move(parts)), m_rounds(rounds) {
        // Null parts are dropped, so a caller may pass null for a step to leave out.
        std::erase(m_parts, nullptr);
    }

    void start(Node& node) override {
        m_index = 0;
        // Without parts there are no rounds, not even endless ones. That finishes the action at
        // once and keeps the modulo in `advance` from dividing by zero.
        m_roundsLeft = m_parts.empty() ? 0 : m_rounds;
        if (m_roundsLeft != 0)
            m_parts[0]->start(node);
    }

    std::optional<float> advance(ActionRun& run, float dt) override {
        // The time left at the end of the previous round. If a round ends with the same amount, it
        // took no time and the frame is given up. This shows only at the second round's end, so an
        // endless `call` runs its callback twice per `advance`.
        std::optional<float> atLastRound;
        while (m_roundsLeft != 0) {
            const std::optional<float> left = m_parts[m_index]->advance(run, dt);
            if (!left || run.stopped)
                return std::nullopt;
            // Time left over goes to the next part: with parts of 0.2 and 0.3 seconds and a dt of
            // 0.25, the second part starts with 0.05.
            dt = *left;
            m_index = (m_index + 1) % m_parts.size();
            // Leaves before the first part would be started for a round that never comes.
            if (m_index == 0 && m_roundsLeft > 0 && --m_roundsLeft == 0)
                break;
            m_parts[m_index]->start(run.node);
            // An endless round that takes no time would never let the frame end.
            if (m_index == 0 && m_roundsLeft == kEndless && std::exchange(atLastRound, dt) == dt)
                return std::nullopt;
        }
        return dt;
    }

private:
    std::vector<Ptr> m_parts;
    int m_rounds, m_roundsLeft = 0;
    size_t m_index = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<Ptr> parts) : m_parts(std::move(parts)) { std::erase(m_parts, nullptr); }

    void start(Node& node) override {
        // Works on a copy, so that a repetition starts again with all parts.
        m_unfinished = m_parts;
        for (const Ptr& part : m_parts)
            part->start(node);
    }

    std::optional<float> advance(ActionRun& run, float dt) override {
        // The last part to finish decides what is left: parts of 0.2 and 0.3 seconds given 0.35
        // leave 0.15 and 0.05, so 0.05 is returned.
        float leastLeft = dt;
        std::erase_if(m_unfinished, [&](const Ptr& part) {
            // Once a callback has set `stopped`, the parts after it are not advanced and stay
            // unfinished.
            const std::optional<float> left = run.stopped ? std::nullopt : part->advance(run, dt);
            leastLeft = std::min(leastLeft, left.value_or(0));
            return left.has_value();
        });
        return m_unfinished.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<Ptr> m_parts, m_unfinished;
};
} // namespace

Ptr callWithNode(std::function<void(Node&)> callback) {
    return make<Call>(std::move(callback));
}

Ptr call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Ptr show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Ptr hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Ptr remove() {
    return callWithNode([](Node& node) { node.detach(); });
}

Ptr sequence(std::vector<Ptr> actions) {
    return make<Sequence>(std::move(actions), 1);
}

Ptr spawn(std::vector<Ptr> actions) {
    return make<Spawn>(std::move(actions));
}

Ptr repeat(Ptr action, int times) {
    // A negative count becomes 0 and finishes at once; passed on as it is, -1 would mean endless.
    return make<Sequence>(std::vector{action}, std::max(times, 0));
}

Ptr forever(Ptr action) {
    return make<Sequence>(std::vector{action}, Sequence::kEndless);
}

} // namespace engine::act
