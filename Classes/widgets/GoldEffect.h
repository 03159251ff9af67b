#pragma once

#include "engine/scene/Node.h"

/// A coin that jumps out of a hit and falls. `GoldEffectManager` moves it.
class GoldEffect : public engine::Node {
public:
    explicit GoldEffect(engine::Vec2 start) : m_start(start) {}
    static GoldEffect* create(engine::Vec2 start) { return engine::create<GoldEffect>(start); }

    /// One step of the flight.
    void update(float dt) override;
    /// Ends the flight; the coin shrinks, and is then finished.
    void reserveRemove();
    void onFinish() { m_state = State::Finished; }
    bool isFinished() const { return m_state == State::Finished; }

    bool init() override;
    void onEnterStage() override;

private:
    enum class State { Flying, RemovalReserved, Finished };

    engine::Vec2 m_start, m_offset, m_velocity;
    float m_drag = 0;
    State m_state = State::Flying;
};
