#pragma once

#include "Classes/widgets/Effect.h"

#include <functional>

/// The show of one side's skills: a banner, read once and reused, that the caster's picture crosses.
class SkillCutIn {
public:
    enum class Side { Team, Enemy };

    struct Cast {
        std::string skillName;
        int damage;
        std::string pictureFile;
        /// In percent.
        int cropScale;
        int cropY;
    };

    explicit SkillCutIn(Side side) : m_side(side) {}

    /// The banner goes on `effects`, the picture on `layer`. `onCrossed` follows when the picture has left.
    void play(
        engine::Node& layer, engine::Node* effects, const Cast& cast, std::function<void()> onCrossed = [] {});

private:
    Side m_side;
    engine::Ref<Effect> m_banner;
};
