/*
 * Sells daggers and stages their throwing. The purchase has two halves: offer asks the player, and
 * buy, called on the answer, checks the gold, pays, refills and saves. Throwing is split as well:
 * throwVolleys works out how many volleys there are and times them, while showVolley gives the
 * picture and sound of a single one.
 */
#include "Classes/widgets/Daggers.h"

#include "Classes/state/GameState.h"
#include "Classes/widgets/Effect.h"
#include "Classes/widgets/Hits.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameMsgBox.h"

namespace act = engine::act;

namespace daggers {
namespace {

constexpr int kCountAfterPurchase = 10, kMostVolleys = 5;
constexpr float kVolleyInterval = 0.7f, kEffectStretch = 0.5f;

} // namespace

int remaining() {
    return gameState().getItemRemainingCount(DataManager::kDaggerItemId);
}

void offer(NxGameMsgBoxHandler* handler, int boxTag) {
    const Item* item = gameState().getItemInfo(DataManager::kDaggerItemId);
    if (!item)
        return;
    const std::string name = item->getName();
    const std::string message = localized("buy_special_item_msg", name, gameState().getAmountOfDailyRecharge(),
                                          name, item->getCount(), name, item->getCost());
    NxGameMsgBox::sharedInstance()->show(handler, boxTag, localized("notice"), message, localized("buy"),
                                         localized("cancel"));
}

bool buy() {
    const Item* item = gameState().getItemInfo(DataManager::kDaggerItemId);
    if (!item)
        return false;
    // Checked before anything changes, so a refused purchase costs nothing. A price equal to the
    // player's gold is accepted.
    if (gameState().getUserGold() < item->getCost()) {
        PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), localized("not_enough_gold"));
        return false;
    }
    SoundManager::sharedManager()->playFX(FX_COIN);
    gameState().useGold(item->getCost());
    gameState().rechargeItem(DataManager::kDaggerItemId, kCountAfterPurchase);
    // Saved last, so that the spent gold and the refilled daggers go into the same save.
    gameState().saveUserData(false);
    return true;
}

void throwVolleys(engine::Node* layer, int hitPoints, double damagePerVolley, const std::function<void()>& volley,
                  std::function<void()> done) {
    // 120 hit points at 50 a volley need ceil(2.4) = 3 volleys. Damage of zero or less cannot be
    // divided by, and takes the full five.
    const double needed = damagePerVolley > 0 ? std::ceil(hitPoints / damagePerVolley) : kMostVolleys;
    // Clamped while still a double, because a huge quotient would not fit into an int.
    const int volleys = static_cast<int>(std::clamp<double>(needed, 0, kMostVolleys));
    // The first volley does not wait for a timer, and it runs even when hitPoints is 0.
    volley();
    for (int i = 1; i < volleys; ++i)
        layer->timers().once({}, i * kVolleyInterval, volley);
    // Three volleys run at 0, 0.7 and 1.4 s, and done follows at 2.1 s.
    layer->timers().once({}, volleys * kVolleyInterval, std::move(done));
}

void showVolley(engine::Node* layer, engine::Vec2 point, int z, float lingerSeconds) {
    auto* holder = engine::create<engine::Node>();
    holder->setAnchor({0.5f, 0});
    layer->add(holder, z);
    SoundManager::sharedManager()->playFX(FX_DAGGER);
    if (auto* effect = engine::readLayoutAs<Effect>("effect/effect_dagger.lyti")) {
        effect->setPosition(point);
        effect->setStretch(kEffectStretch);
        holder->add(effect, z);
        effect->startAnimation();
    }
    // The jolt moves the holder rather than the effect, and removing the holder takes the effect
    // with it. It runs even if the layout did not load, so an empty holder goes away too.
    holder->run(act::sequence({hits::jolt(holder->position()), act::delay(lingerSeconds), act::remove()}));
}

} // namespace daggers
