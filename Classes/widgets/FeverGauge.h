#pragma once

#include "Classes/widgets/Bar.h"
#include "Classes/widgets/GoldEffectManager.h"
#include "engine/layout/Timelines.h"

/// The fever of the egg and the dungeon screen: the gauge that taps fill, the timed fever with its banners, and the
/// coins that its hits drop. The screen starts and ends the fever, since each does more at those moments.
class FeverGauge : public engine::TimelineDelegate {
public:
    enum Tag { kBackdropTag = 1003, kAnimationTag = 1004, kTitleTag = 1006 };

    /// A tap at most `fastTapSeconds` after the one before, and `slackSeconds` more, earns a bonus.
    explicit FeverGauge(double fastTapSeconds, double slackSeconds = 0)
        : m_fastTapSeconds(fastTapSeconds), m_slackSeconds(slackSeconds) {}

    /// Reads the maximum and empties the bar, which may be null. Banners and coins go on `layer`, the owner.
    void attach(engine::Node* layer, Bar* bar);
    bool isOn() const { return m_on; }

    /// One tap; nothing during a fever. True when the gauge is full: start the fever.
    bool charge();
    /// The two backdrops go at `backdropZ`, behind what is being hit.
    void start(int backdropZ);
    /// Drains the gauge or the fever's time, and moves the coins. True when the time is up: end the fever.
    bool update(float dt);
    /// The banners leave and remove themselves. Nothing without a fever.
    void end();
    /// During a fever: two coins, their sound and one gold. True when the gold was gained.
    bool dropGold(engine::Vec2 point);

    void completedAnimationSequenceNamed(const std::string& name) override;

    /// Stands still during a fever.
    float sinceLastTap = 0;

private:
    void show(float part, float whole);
    void removeBanners();

    engine::Node* m_layer = nullptr;
    engine::Ref<Bar> m_bar;
    GoldEffectManager m_coins;
    double m_fastTapSeconds, m_slackSeconds;
    float m_gauge = 0, m_maximum = 0, m_timeLeft = 0;
    bool m_on = false;
};
