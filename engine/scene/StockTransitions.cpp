// Each stock transition draws the new scene live, under what is left of a snapshot of the old one.
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transition.h"

#include <numbers>

namespace engine::transition {
namespace {

/// Paints parts of the snapshot, given in window points.
struct Painter {
    Renderer& renderer;
    Texture* snapshot;
    Size window;

    // Texture coordinates come from the unshifted corners, so a shift moves a piece together with
    // its part of the picture. In a window 400 wide, a corner at x 100 shifted by 50 is drawn at
    // 150 but still samples 0.25.
    void piece(const Renderer::Corners& corners, Vec2 shift = {}, uint8_t opacity = 255) const {
        Renderer::Corners moved, uv;
        for (size_t i = 0; i < corners.size(); ++i) {
            moved[i] = corners[i] + shift;
            uv[i] = {corners[i].x / window.width, corners[i].y / window.height};
        }
        renderer.drawQuad({snapshot}, moved, uv, {255, 255, 255, opacity});
    }

    void band(float bottom, float top, Vec2 shift = {}, uint8_t opacity = 255) const {
        piece({{{0, bottom}, {window.width, bottom}, {0, top}, {window.width, top}}}, shift, opacity);
    }

    /// The radii are fractions of the distance from the centre to a corner.
    void ring(float inner, float outer) const {
        constexpr int kSegments = 72;
        const Vec2 center = window.center();
        const auto point = [&](int segment, float radius) {
            const float angle = segment * 2 * std::numbers::pi_v<float> / kSegments;
            // Each segment spans 5 degrees, and its straight edge dips to about 0.999 of the
            // radius. The factor 1.01 makes up for that, so a ring of outer radius 1 still covers
            // the window's corners.
            return center + Vec2{std::cos(angle), std::sin(angle)} * (radius * center.length() * 1.01f);
        };
        // With an inner radius of 0, two corners of each piece meet at the centre and it becomes a
        // wedge.
        for (int i = 0; i < kSegments; ++i)
            piece({point(i, inner), point(i + 1, inner), point(i, outer), point(i + 1, outer)});
    }
};

// Takes m_progress from 0 to 1 over m_duration, then calls finish(). The effect is a plain
// function without captures, so all it knows is the painter and the progress.
class SnapshotTransition : public Transition {
public:
    using Effect = void (*)(const Painter&, float progress);

    SnapshotTransition(float duration, Scene* incoming, Effect effect)
        : Transition(duration, incoming), m_effect(effect) {}

    void onEnterStage() override {
        // Comes before the base class's entry, so the picture is taken before the old scene starts
        // to exit and the new one enters.
        takeSnapshotIfDue();
        Transition::onEnterStage();
        run(act::sequence({act::tween(m_duration, 0, 1, [this](float value) { m_progress = value; }),
                           act::call([this] { finish(); })}));
    }

    void draw(Renderer& renderer) override {
        // Tries again on each draw until there is a snapshot, as the entry may have had to put it
        // off.
        takeSnapshotIfDue();
        m_incoming->visit(renderer);
        // Without a snapshot the incoming scene is simply shown alone.
        if (m_snapshot)
            m_effect({renderer, m_snapshot->texture(), size()}, m_progress);
    }

private:
    /// Put off while no pixels are being filled, since such a run would rarely show it.
    void takeSnapshotIfDue() {
        if (m_snapshot || !m_outgoing || !Renderer::shared().isFilling())
            return;
        m_snapshot = RenderTexture::withSize(size());
        if (m_snapshot) {
            m_snapshot->capture(false, [this](Renderer& renderer) {
                // Opaque black goes underneath, or the new scene would show through wherever the
                // old one paints nothing.
                renderer.clear({0, 0, 0, 255});
                m_outgoing->visit(renderer);
            });
        }
    }

    Effect m_effect;
    Ref<RenderTexture> m_snapshot;
    float m_progress = 0;
};
} // namespace

Scene* crossFade(float duration, Scene* incoming) {
    return create<SnapshotTransition>(duration, incoming, [](const Painter& paint, float t) {
        // At t 0.25 the old picture has an opacity of about 191, and at 1 it is gone.
        paint.band(0, paint.window.height, {}, toByte(255 * (1 - t)));
    });
}

Scene* progressInOut(float duration, Scene* incoming) {
    // The hole has radius t: at 0.5 the snapshot is left only from halfway out to the corners.
    return create<SnapshotTransition>(duration, incoming, [](const Painter& paint, float t) { paint.ring(t, 1); });
}

Scene* progressOutIn(float duration, Scene* incoming) {
    // The mirror case: the snapshot is a disc of radius 1 - t.
    return create<SnapshotTransition>(duration, incoming,
                                      [](const Painter& paint, float t) { paint.ring(0, 1 - t); });
}

Scene* splitRows(float duration, Scene* incoming) {
    return create<SnapshotTransition>(duration, incoming, [](const Painter& paint, float t) {
        constexpr int kRows = 5;
        // Each row moves by up to the window's width, which takes it out of sight. In a window 500
        // high, row 1 covers 100 to 200 and goes right, while row 0 below it goes left.
        const float height = paint.window.height / kRows, distance = paint.window.width * ease::sineIn(t);
        for (int row = 0; row < kRows; ++row)
            paint.band(row * height, (row + 1) * height, {row % 2 ? distance : -distance, 0});
    });
}

} // namespace engine::transition
