/*
 * Spends food on the monster in view, fills one heart per feeding and, on the feeding that
 * completes a level, plays the level-up. onFeed changes the saved data at once, while the pictures
 * catch up through animations and timers. The level-up runs in steps, each timer starting the
 * next, and the buttons stay off until the last step turns them on again. When the food does not
 * suffice, offerFood only asks; the trade of gold for food is made in buyFood.
 */
#include "Classes/collection/MonsterDetailView.h"

#include "Classes/collection/CollectionLayer.h"
#include "Classes/state/DataManager.h"
#include "engine/actions/Actions.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"
#include "platform/services/NxGameWebLog.h"

namespace act = engine::act;

namespace {

constexpr const char* kFoodBasketId = "i999";
constexpr const char *kFullHeart = "monster_infor_heart.png", *kEmptyHeart = "monster_infor_heart_line.png";
// Heart number n carries the tag 10000 + n, counted from 1.
constexpr int kHeartTagBase = 10000;

constexpr float kThrowSeconds = 0.5f, kHeartBeatSeconds = 0.1f;
// The steps of a level-up, each counted from the one before.
constexpr float kLevelupDelay = 1.1f, kNewStatsDelay = 1.0f, kGrowthSeconds = 1.5f;

} // namespace

void MonsterDetailView::onFeed() {
    DataManager* data = DataManager::sharedManager();
    const int cost = data->getAmountOfFoodForFeed(m_monsterId);
    if (!m_buttonsEnabled || cost == 0)
        return;
    if (data->getUserFood() < cost)
        return offerFood();

    SoundManager::sharedManager()->playFX(FX_MONSTER_FEED);
    data->feedMonster(m_monsterId);
    // Read after feedMonster so that the count includes this feeding and names the heart to fill:
    // a count of 3 fills heart(3), tag 10003.
    const int feedings = data->getFeedCount(m_monsterId);
    updateFoodLabel();
    throwFood();
    if (engine::Sprite* filled = heart(feedings)) {
        filled->setFrameNamed(kFullHeart);
        // Starts from nothing and swings around full size, four steps of 0.1 s each, ending
        // exactly at 1.
        filled->setScale(0);
        filled->run(act::sequence({act::scaleTo(kHeartBeatSeconds, 1.4f), act::scaleTo(kHeartBeatSeconds, 0.8f),
                                   act::scaleTo(kHeartBeatSeconds, 1.2f), act::scaleTo(kHeartBeatSeconds, 1.0f)}));
    }

    const bool levelsUp = feedings == DataManager::kFeedingsPerLevel;
    if (levelsUp) {
        disableButtons();
        // The data reaches the new level here, 1.1 s before the screen shows it, so level()
        // already means the new level in the timed steps below.
        data->monsterLevelup(m_monsterId);
        timers().once("levelup", kLevelupDelay, [this] { monsterLevelup(); });
    }
    data->saveUserData(levelsUp);
}

void MonsterDetailView::offerFood() {
    if (const Item* basket = DataManager::sharedManager()->getItemInfo(kFoodBasketId))
        NxGameMsgBox::sharedInstance()->show(this, kBuyFoodBox, localized("notice"),
                                             localized("not_enough_food", basket->getCount(), basket->getCost()),
                                             localized("buy"), localized("cancel"));
}

void MonsterDetailView::buyFood() {
    DataManager* data = DataManager::sharedManager();
    const Item* basket = data->getItemInfo(kFoodBasketId);
    // Tested before anything changes, so a refusal leaves both gold and food as they were. Gold
    // equal to the price is enough.
    if (data->getUserGold() < basket->getCost())
        return collection().showGoldPurchaseDialog();

    SoundManager::sharedManager()->playFX(FX_COIN);
    data->gainFood(basket->getCount());
    data->useGold(basket->getCost());
    data->saveUserData(true);
    updateFoodLabel();
    collection().updateStatusBar();
    NxGameWebLog::sharedInstance()->log("buy_food");
}

void MonsterDetailView::updateFoodLabel() {
    m_foodLabel->setText(std::to_string(DataManager::sharedManager()->getUserFood()));
}

void MonsterDetailView::throwFood() {
    if (auto* food = engine::Sprite::fromFrame("icon_monster_food_motion.png")) {
        food->setPosition({270, -152});
        add(food);
        food->run(act::sequence(
            {act::spawn({act::jumpBy(kThrowSeconds, {-300, 75}, 100, 1), act::fadeOut(kThrowSeconds)}),
             act::callWithNode([this](Node& eaten) { feedAnimationEnd(&eaten); })}));
    }
    playTimeline("munch");

    // The effect is read from its layout once and then replayed. Stopping it first lets a quick
    // second feeding restart it from the beginning.
    if (m_feedEffect) {
        m_feedEffect->stopActions();
        m_feedEffect->startAnimation();
    } else if ((m_feedEffect =
                    dynamic_cast<Effect*>(Utils::readNodeFromLayout("effect/effect_feed.lyti", 0, 90)))) {
        // Without this the effect would leave the view when it ends, and the next feeding could
        // not replay it in place.
        m_feedEffect->removeOnCompletion = false;
        add(m_feedEffect);
    }
}

engine::Sprite* MonsterDetailView::heart(int number) const {
    return dynamic_cast<engine::Sprite*>(m_hearts->child(kHeartTagBase + number));
}

void MonsterDetailView::showHearts(int filled) {
    // Ends at the first number without a heart, so the layout decides how many there are and their
    // tags must have no gap.
    for (int number = 1; engine::Sprite* sprite = heart(number); ++number)
        sprite->setFrameNamed(number <= filled ? kFullHeart : kEmptyHeart);
}

void MonsterDetailView::monsterLevelup() {
    SoundManager::sharedManager()->playFX(FX_MONSTER_LEVELUP);
    collection().monsterLevelup();
    add(Utils::readNodeFromLayout("effect/effect_monster_levelup.lyti"));
    playTimeline("hop");
    if (isAtMaxLevel())
        offer(*m_feedBtn, false);

    timers().once("newStats", kNewStatsDelay, [this] {
        updateLables();
        // At the maximum level the hearts are left as the last feeding filled them.
        if (!isAtMaxLevel())
            resetHeartImage();
        const DataManager* data = DataManager::sharedManager();
        // Compares the size before and after the level. If the two are equal there is no growth to
        // play, and the buttons come back at once; otherwise monsterShake brings them back.
        if (data->getScaleSize(m_monsterId, level() - 1) == data->getScaleSize(m_monsterId, level()))
            enableButtons();
        else
            monsterShake();
    });
}

void MonsterDetailView::monsterShake() {
    PlatformHelper::sharedHelper()->vibrateDevice();
    const engine::Size grown = DataManager::sharedManager()->getScaleSize(m_monsterId, level());
    constexpr float kStep = 0.02f;
    // The moves add up to zero (-5 + 10 - 5), so the picture ends each quiver where it began.
    // Twenty quivers of 0.06 s and 0.3 s of growing make 1.5 s, which is kGrowthSeconds; change
    // them together.
    const act::Ptr quiver =
        act::sequence({act::moveBy(kStep, {-5, 0}), act::moveBy(kStep, {10, 0}), act::moveBy(kStep, {-5, 0})});
    m_monsterImg->run(act::sequence({act::repeat(quiver, 20), act::scaleTo(0.3f, {grown.width, grown.height})}));
    timers().once("grown", kGrowthSeconds, [this] { enableButtons(); });
}
