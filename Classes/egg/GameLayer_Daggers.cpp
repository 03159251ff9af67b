/*
 * Throws daggers at the egg and sells more when none remain. A tap spends one dagger, blocks
 * touches and hands two callbacks to the throw: showDaggerEffect lands the strikes of a volley,
 * and the finishing one lets touches in again. The damage forecast given to the throw and the
 * strikes themselves both come from throwPower, so they follow the equipped weapon.
 */
#include "Classes/egg/GameLayer.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/Daggers.h"
#include "Classes/widgets/StatusBar.h"
#include "platform/Nodes.h"
#include "platform/services/NxGameWebLog.h"

namespace {

constexpr int kPurchaseBox = 2002;
/// A whole throw is five volleys of five strikes.
constexpr int kStrikesPerThrow = 25;
constexpr engine::Vec2 kFirstStrike{210, 400}, kStrikeStep{80, 10};
constexpr float kLingerSeconds = 0.5f;

int attackOf(const std::string& itemId) {
    const Item* item = DataManager::sharedManager()->getItemInfo(itemId);
    return item ? item->getAttackDamage() : 0;
}

/// What a whole throw deals, before its strikes are rounded down.
int throwPower() {
    const int weaponAttack = attackOf(DataManager::sharedManager()->getCurrentEquippedItemID());
    return saturate::add(attackOf(DataManager::kDaggerItemId), saturate::multiply(kStrikesPerThrow, weaponAttack));
}

} // namespace

void GameLayer::updateItemCount() {
    nodes::write(m_itemCountLabel, std::to_string(daggers::remaining()));
}

void GameLayer::onDagger() {
    if (!m_acceptsTouch || hasGivenWay())
        return;
    if (daggers::remaining() <= 0) {
        daggers::offer(this, kPurchaseBox);
        return;
    }
    disableTouch();
    gameState().useItem(DataManager::kDaggerItemId);
    updateItemCount();
    // With a dagger attack of 100 and a weapon attack of 10 the power is 100 + 25 * 10 = 350, so a
    // volley is forecast to take 70.0.
    const double perVolley = throwPower() / double{kStrikesPerThrow / daggers::kStrikesPerVolley};
    daggers::throwVolleys(
        this, hitPointsLeft(), perVolley, [this] { showDaggerEffect(); }, [this] { enableTouch(); });
}

void GameLayer::showDaggerEffect() {
    // Integer division drops the remainder: a power of 185 gives strikes of 7, and the 10 points
    // left over are not dealt.
    const int strike = throwPower() / kStrikesPerThrow;
    for (int i = 0; i < daggers::kStrikesPerVolley; ++i) {
        const engine::Vec2 point = kFirstStrike + kStrikeStep * i;
        damageToEgg(strike);
        showDamageText(strike, false, point.x, point.y);
    }
    updateCount();
    shakeEgg(false);
    daggers::showVolley(this, kCentre, kDaggerZ, kLingerSeconds);
}

void GameLayer::onNxGameMsgBoxResult(int tag, int button) {
    // The purchase comes last in the test, so no other box or button can set it off, and a failed
    // one changes no label and logs nothing.
    if (tag != kPurchaseBox || button != daggers::kBuyButton || !daggers::buy())
        return;
    if (m_statusBar)
        m_statusBar->updateGoldLabel();
    updateItemCount();
    NxGameWebLog::sharedInstance()->log("buy_ninjastar", "gold", std::to_string(gameState().getUserGold()),
                                        "user_level", levelText());
}
