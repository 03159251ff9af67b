/*
 * Gives hits their flash, sound, numbers and shake. showWeaponHit rolls a point and returns it, so
 * that a critical effect or a damage number can be put on the same spot. A damage number ends its
 * own action by removing itself, whereas a weapon's flash leaves that to its delegate. jolt only
 * builds an action, which the caller has to run.
 */
#include "Classes/widgets/Hits.h"

#include "Classes/state/Item.h"
#include "Classes/widgets/HitEffect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/text/BitmapLabel.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

namespace act = engine::act;
using engine::random::next;

namespace hits {
namespace {

constexpr uint32_t kLeftmost = 220, kSpreadX = 200, kSpreadY = 320, kSpreadDegrees = 120;
constexpr float kBurstScale = 5, kBurstSeconds = 0.15f, kCollapseSeconds = 0.2f;
/// A long number bursts less, or it would run off the screen unread.
constexpr float kWidestBurst = 520;
constexpr float kFloatHeight = 300, kFloatSeconds = 0.5f;

std::string effectLayout(const std::string& name) {
    return "effect/effect_" + name + ".lyti";
}

// A category other than these three makes no sound.
void playSound(Item::Category category, bool muffled) {
    auto* sound = SoundManager::sharedManager();
    if (category == Item::CATEGORY_MACE)
        sound->playFX(muffled ? FX_MACE_LOW : FX_MACE);
    else if (category == Item::CATEGORY_SWORD)
        sound->playFX(muffled ? FX_SWORD_LOW : FX_SWORD);
    else if (category == Item::CATEGORY_BOW)
        sound->playFX(muffled ? FX_BOW_LOW : FX_BOW);
}

} // namespace

engine::Vec2 showWeaponHit(engine::Node* parent, HitEffectDelegate* delegate, const Item& weapon, float lowestY,
                           bool muffled) {
    // Gives -60 to 59 degrees. The 2.f makes this a float subtraction; between unsigned numbers, a
    // roll below 60 would wrap round to a huge value.
    const float degrees = next() % kSpreadDegrees - kSpreadDegrees / 2.f;
    const float x = kLeftmost + next() % kSpreadX;
    const engine::Vec2 point{x, lowestY + next() % kSpreadY};
    playSound(weapon.getCategory(), muffled);

    auto* effect = engine::readLayoutAs<HitEffect>(effectLayout(weapon.getBasicEffectPrefix()));
    // The point is rolled and the sound played by now, so a missing layout or parent costs the
    // flash alone.
    if (!effect || !parent)
        return point;
    // One of five sizes, from 0.8 to 1.2 in steps of 0.1.
    effect->setScale(0.8f + 0.1f * (next() % 5));
    const std::string variation = weapon.getBasicEffectType();
    // A rotation applies to every hit of such a weapon, a flip to about half of them.
    if (variation == "rotation")
        effect->setRotation(degrees);
    else if (variation == "flip_x" && next() % 2 == 0)
        effect->flipX();
    else if (variation == "flip_y" && next() % 2 == 0)
        effect->flipY();
    // Set before the flash is added, because a HitEffect starts to play on entering the stage.
    effect->delegate = delegate;
    effect->setPosition(point);
    parent->add(effect, kZ);
    return point;
}

void showCritical(engine::Node* parent, const Item& weapon, engine::Vec2 point) {
    SoundManager::sharedManager()->playFX(FX_CRITICAL_200);
    if (parent)
        parent->add(Utils::readNodeFromLayout(effectLayout(weapon.getCriticalEffectPrefix()), point.x, point.y),
                    kZ);
}

void showDamageText(engine::Node* parent, int value, bool critical, engine::Vec2 point) {
    auto* label = engine::create<engine::BitmapLabel>(std::to_string(value), critical ? "lytResources/font3.fnt"
                                                                                      : "lytResources/font1.fnt");
    if (!label)
        return;
    label->setPosition(point);
    parent->add(label, kZ);
    // A label 104 points wide still grows by the full 5; one of 260 stops at 2, where it is 520
    // wide.
    const float burst = std::min(kBurstScale, kWidestBurst / label->size().width);
    // A critical number swells for 0.15 s, then shrinks and fades for 0.2 s. Others rise 300
    // points while they fade, for half a second.
    const act::Ptr motion =
        critical
            ? act::sequence({act::scaleTo(kBurstSeconds, burst),
                             act::spawn({act::scaleTo(kCollapseSeconds, 1.f), act::fadeTo(kCollapseSeconds, 0)})})
            : act::spawn({act::moveBy(kFloatSeconds, {0, kFloatHeight}), act::fadeTo(kFloatSeconds, 0)});
    label->run(act::sequence({motion, act::remove()}));
}

// Takes three steps of 0.05 s. With the defaults, 4 to the left and 11 to the right leave the node
// 7 points off, so the last step moves to home itself instead of by a distance.
engine::Ref<engine::Action> jolt(engine::Vec2 home, float degrees, float left, float right) {
    constexpr float kStep = 0.05f;
    return act::sequence({act::spawn({act::rotateTo(kStep, -degrees), act::moveBy(kStep, {-left, 0})}),
                          act::spawn({act::rotateTo(kStep, degrees), act::moveBy(kStep, {right, 0})}),
                          act::spawn({act::rotateTo(kStep, 0), act::moveTo(kStep, home)})});
}

} // namespace hits
