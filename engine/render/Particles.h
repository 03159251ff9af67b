#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter of small pictures that fly in its own coordinates. It emits from the moment it enters the stage.
class Particles : public Node {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0, high = 0;
    };
    struct Settings {
        Ref<Frame> frame;
        Blend blend = Blend::normal();
        /// Particles sent out at the start, and to a second after that.
        int burst = 0;
        float rate = 0;
        /// Seconds of emitting; negative for ever.
        float duration = -1;
        /// They start anywhere in a box of this size around the origin.
        Size area;
        Range life{1, 1};
        /// Degrees counter-clockwise from the right, and points a second.
        Range angle{0, 360}, speed{100, 100};
        Vec2 gravity;
        /// The share of its speed that a particle loses in a second.
        float drag = 0;
        Range startScale{1, 1};
        /// The scale at the end of life, as a multiple of that at the start.
        float growth = 1;
        /// Degrees at the start, and to a second.
        Range rotation, spin;
        Color startColor, endColor{255, 255, 255, 0};
        /// The share of its life over which a particle fades in.
        float fadeIn = 0;
        /// When not empty, each particle is also tinted with one of these.
        std::vector<Color> palette;
    };

    Settings& settings() { return m_settings; }
    /// Drops the live particles and emits from the beginning.
    void restart();
    size_t count() const { return m_particles.size(); }

    void onEnterStage() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, scale, rotation, spin;
        Color tint;
    };

    void emit(float amount);

    Settings m_settings;
    std::vector<Particle> m_particles;
    float m_elapsed = 0, m_owed = 0;
    bool m_emitting = true, m_burstDone = false;
};

} // namespace engine
