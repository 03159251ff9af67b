/*
 * Plays a skill's banner and slides the caster's picture across the screen. The banner is kept in
 * m_banner between plays, while the picture is made anew and removed after its run. The side picks
 * the layout, the tags and the path.
 */
#include "Classes/dungeon/SkillCutIn.h"

#include "Classes/widgets/CroppedImage.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "platform/Nodes.h"

namespace act = engine::act;

namespace {

struct Staging {
    const char* banner;
    int nameTag, damageTag, echoTag;
    engine::Vec2 start;
    float scale;
    /// The three moves along x.
    float rushIn, drift, rushOut;
};

// The picture's x runs from -163.4 to 243.1, drifts back to 219.1 and leaves at 909.1. The enemy's
// goes the other way, from 956.6 to -312.4.
constexpr Staging kTeam{
    "effect/effect_dungeon_skill.lyti", 10001, 10002, 10003, {-163.4f, 340}, 1.197f, 406.5f, -24, 690};
constexpr Staging kEnemy{
    "effect/effect_dungeon_skill_monster.lyti", 10019, 10017, 10018, {956.6f, 588}, 1.162f, -588, 19, -700};

constexpr engine::Vec2 kBannerPlace{320, 580};
constexpr int kZ = 10;
constexpr float kWaitSeconds = 0.2333f, kRushInSeconds = 0.0667f, kDriftSeconds = 0.7f, kRushOutSeconds = 0.1333f;

} // namespace

void SkillCutIn::play(engine::Node& layer, engine::Node* effects, const Cast& cast,
                      std::function<void()> onCrossed) {
    const Staging& staging = m_side == Side::Team ? kTeam : kEnemy;
    if (m_banner) {
        m_banner->stopActions();
        m_banner->startAnimation();
    } else if (effects && (m_banner = engine::readLayoutAs<Effect>(staging.banner))) {
        m_banner->setPosition(kBannerPlace);
        // A later play restarts this banner without adding it again, so it must stay on its parent
        // when its animation completes.
        m_banner->removeOnCompletion = false;
        effects->add(m_banner, kZ);
    }
    // Written on replays too, since a reused banner still carries the previous cast's words.
    nodes::write(m_banner, staging.nameTag, cast.skillName);
    for (const int tag : {staging.damageTag, staging.echoTag})
        nodes::write(m_banner, tag, std::to_string(cast.damage));

    const float cropScale = cast.cropScale / 100.f;
    auto* picture = engine::create<CroppedImage>();
    picture->setValue(engine::Sprite::fromFile(cast.pictureFile), cropScale, cast.cropY);
    picture->setPosition({staging.start.x, staging.start.y - cast.cropY});
    picture->setScale(cropScale * staging.scale);
    layer.add(picture, kZ);
    // The callback runs about 1.13 seconds after the start, just before the picture is removed.
    picture->run(act::sequence({act::delay(kWaitSeconds), act::moveBy(kRushInSeconds, {staging.rushIn, 0}),
                                act::moveBy(kDriftSeconds, {staging.drift, 0}),
                                act::moveBy(kRushOutSeconds, {staging.rushOut, 0}), act::call(std::move(onCrossed)),
                                act::remove()}));
}
