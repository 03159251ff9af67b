/*
 * Simulates and draws a set of short-lived pictures. Each update moves the live particles, removes
 * the expired ones and then emits new ones, so freed places can be filled at once. Emission stops
 * when the duration is over, while the remaining particles live on. Drawing derives scale and
 * colour from each particle's age as a share of its life.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr size_t kMaxParticles = 1000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float pick(Particles::Range range) {
    return random::scatter(range.low, range.high);
}
} // namespace

void Particles::onEnterStage() {
    Node::onEnterStage();
    startUpdates();
}

// Also revives an emitter whose duration has run out. With the burst flag cleared, the next update
// sends the burst again.
void Particles::restart() {
    m_particles.clear();
    m_elapsed = m_owed = 0;
    m_emitting = true;
    m_burstDone = false;
}

void Particles::emit(float amount) {
    const Settings& s = m_settings;
    // Fractions carry over between updates: 0.8 owed sends nothing, another 0.8 makes 1.6, which
    // sends one and keeps 0.6. What exceeds the room is forgotten: with 995 alive, only 5 of 20
    // are sent.
    m_owed = std::min<float>(m_owed + amount, kMaxParticles - m_particles.size());
    for (; m_owed >= 1; --m_owed) {
        const float angle = pick(s.angle) * kRadiansPerDegree;
        // The minimum guards against a draw that lands on the size itself. For an empty palette
        // the size minus one wraps to a huge number, but the index is then not used.
        const size_t shade = std::min<size_t>(random::scatter(0, s.palette.size()), s.palette.size() - 1);
        m_particles.push_back({
            .position = {s.area.width * random::scatter(-0.5f, 0.5f), s.area.height * random::scatter(-0.5f, 0.5f)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(s.speed),
            .age = 0,
            .life = std::max(pick(s.life), 0.01f),
            .scale = pick(s.startScale),
            .rotation = pick(s.rotation),
            .spin = pick(s.spin),
            .tint = s.palette.empty() ? Color{} : s.palette[shade],
        });
    }
}

void Particles::update(float dt) {
    // Held at zero so that a long step cannot reverse the motion: a drag of 2 over 0.6 seconds
    // would give -0.2.
    const float keptSpeed = std::max(0.f, 1 - m_settings.drag * dt);
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + m_settings.gravity * dt) * keptSpeed;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Whatever survives is younger than its life, so the share computed in `draw` stays below one.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!m_emitting)
        return;
    // The exchange adds the burst to the first update only. With a duration of 0 that update still
    // emits, and then emission ends.
    emit(m_settings.rate * dt + (std::exchange(m_burstDone, true) ? 0 : m_settings.burst));
    m_elapsed += dt;
    m_emitting = m_settings.duration < 0 || m_elapsed < m_settings.duration;
}

void Particles::draw(Renderer& renderer) {
    if (!m_settings.frame || !renderer.isFilling())
        return;
    const Frame& frame = *m_settings.frame;
    // Centres the untrimmed picture on the origin, with y upwards. For a 20 by 20 picture whose 10
    // by 10 part lies at offset 2, 3, this gives x -8 and y -3.
    const Rect target{frame.offset.x - frame.size.width / 2,
                      frame.size.height / 2 - frame.offset.y - frame.rect.height, frame.rect.width,
                      frame.rect.height};
    const Color own = drawnColor();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float scale = particle.scale * mix(1.f, m_settings.growth, t);
        // The scale is folded into the sine and cosine, so one matrix both turns and resizes.
        const float sine = std::sin(particle.rotation * kRadiansPerDegree) * scale;
        const float cosine = std::cos(particle.rotation * kRadiansPerDegree) * scale;
        const TransformScope scope(renderer,
                                   {cosine, -sine, sine, cosine, particle.position.x, particle.position.y});

        const Color aged = mix(m_settings.startColor, m_settings.endColor, t);
        // Multiplies the channels as shares of 255: an aged value of 200 with a tint of 51 and a
        // node colour of 255 gives 40.
        const auto shade = [&](uint8_t Color::*channel, float share = 1) {
            return toByte(aged.*channel * (particle.tint.*channel / 255.f) * (own.*channel / 255.f) * share);
        };
        // Applies to alpha alone: with a fade-in of 0.25, a particle at 0.1 of its life has 0.4 of
        // its alpha. A fade-in of 0 never reaches the division.
        const float presence = t < m_settings.fadeIn ? t / m_settings.fadeIn : 1;
        renderer.drawRect({frame.texture, nullptr, m_settings.blend}, target, frame.rect,
                          {shade(&Color::r), shade(&Color::g), shade(&Color::b), shade(&Color::a, presence)});
    }
}

} // namespace engine
