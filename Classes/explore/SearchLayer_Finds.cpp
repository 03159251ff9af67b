/*
 * Plays out what a walk has found, from the effect and sound to the player's gains and the moment
 * the screen is usable again. Input is off when a find begins, because the walk switched it off.
 * Egg and enemy finds leave it off and open another screen; the other finds switch it back on
 * through a timer, or leave that to the reward popups when a quest item completes a quest. Gains
 * go into DataManager or QuestManager first, and the effects and status bar then follow.
 */
#include "Classes/explore/SearchLayer.h"

#include "Classes/explore/QuestList.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/Effect.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/FrameCache.h"
#include "framework/KeloUtil.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/SoundManager.h"

namespace act = engine::act;

namespace {

// Seconds after the find.
constexpr float kAdStarts = 3;
// The second time counts from the find, not from the announcement, so the egg screen opens after
// 0.5 + 2.8 = 3.3 seconds.
constexpr float kEggAnnounced = 0.5f, kEggScreenOpens = kEggAnnounced + 2.8f;
constexpr float kBattleOpens = 3, kBossAnnounced = 2, kBossBattleOpens = 5;
constexpr float kReadyAgain = 0.3f, kLevelUpShows = 1.3f, kReadyAfterLevelUp = 1.8f;
// Both must stay later than the 1.4 seconds of lingerAndFlyTo(), so that the entry's progress
// changes only once the item has landed on it.
constexpr float kItemCounted = 1.5f, kItemDone = 2;

constexpr int kEggHolderTag = 99, kItemPictureTag = 2006;
constexpr float kEggScale = 1.251f, kItemPopupScale = 1.3f, kFindLabelWidth = 600;
constexpr engine::Vec2 kEnemyPlace{320, 520}, kItemLandingOffset{30, 0};
constexpr int kReviewLevel = 10;

void play(FX effect) {
    SoundManager::sharedManager()->playFX(effect);
}

/// Some sounds have a form for Korean and Japanese and another for all other languages.
void playByLanguage(FX koreanAndJapanese, FX others) {
    const std::string language = KeloUtil::getCurrentLanguageCode();
    play(language == "ko" || language == "ja" ? koreanAndJapanese : others);
}

// Swells in 0.1 seconds, settles in 0.15, then rises and fades for 0.5. The label removes itself
// after 0.75 seconds, so no caller needs to keep it.
act::Ptr popAndRise() {
    return act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.15f, 1),
                          act::spawn({act::moveBy(0.5f, {0, 200}), act::fadeTo(0.5f, 0)}), act::remove()});
}

// Waits a second, then flies and shrinks for 0.4 seconds. The inner delay of 0.3 keeps the node
// opaque until the last 0.1 seconds of the flight.
act::Ptr lingerAndFlyTo(engine::Vec2 place) {
    return act::sequence({act::delay(1),
                          act::spawn({act::moveTo(0.4f, place, engine::ease::inOut(3)), act::scaleTo(0.4f, 0),
                                      act::sequence({act::delay(0.3f), act::fadeOut(0.1f)})}),
                          act::remove()});
}

} // namespace

// onSearch() took no stamina for this walk, and the charge at the end adds the cost of one search
// on top. walkEnded() returns straight after this call, so the walk picture and the status bar
// have to be dealt with here.
void SearchLayer::findAd(engine::Node* walk) {
    playByLanguage(FX_ADFOUND, FX_ADFOUND_EN);
    addLayout("effect/effect_ad_found.lyti", kCentre);
    // The Ref keeps the walk picture alive until the timer fires, when it is removed without a
    // fade.
    after(kAdStarts, [this, walk = engine::Ref<engine::Node>(walk)] {
        removeNode(walk);
        AdmobManager::sharedManager()->showAd(kAdPlacement);
        nodes::show(m_statusBar, true);
        enableTouch();
    });
    DataManager* data = DataManager::sharedManager();
    data->chargeStamina(data->getStaminaForSearch());
}

void SearchLayer::findEgg() {
    refreshStatus({&StatusBar::updateExpBar, &StatusBar::updateExpLabel, &StatusBar::updateGoldLabel});
    const std::string eggId = DataManager::sharedManager()->getEggIDForCurrentStage();
    engine::Node* holder = nodes::find(addLayout("effect/effect_egg.lyti", kCentre), kEggHolderTag);
    // The picture belongs to the part of the id before the first underscore: "12_3" gives "12". An
    // id without an underscore is used whole, since substr() then gets npos as its length.
    auto* egg = engine::Sprite::fromFile(pictures::fileOf(eggId.substr(0, eggId.find('_'))));
    if (holder && egg) {
        egg->setScale(kEggScale);
        holder->add(egg);
    }
    after(kEggAnnounced, [this] {
        playByLanguage(FX_MONSTERFOUND, FX_MONSTERFOUND_EN);
        if (auto* effect = dynamic_cast<Effect*>(addLayout("effect/effect_egg_found.lyti", kCentre)))
            effect->startAnimation();
    });
    // Input is not switched back on, so no second search can start before the screen changes.
    after(kEggScreenOpens, [this] { switchToGame(); });
}

void SearchLayer::findEnemy() {
    refreshStatus({&StatusBar::updateExpBar, &StatusBar::updateExpLabel, &StatusBar::updateGoldLabel});
    const DataManager* data = DataManager::sharedManager();
    const std::string id = data->getEnemyIDForCurrentDungeon();
    if (const DungeonMonster* enemy = data->getDungeonMonsterInfo(id)) {
        const std::string layout = "effect/effect_" + enemy->getSpriteName() + ".lyti";
        // Keeps the enemy in view after its animation has ended, until the battle opens.
        if (auto* effect = dynamic_cast<Effect*>(addLayout(layout, kEnemyPlace)))
            effect->removeOnCompletion = false;
    }
    play(FX_DUNGEON_ENEMY);

    const bool isBoss = data->isBoss(id);
    if (isBoss)
        after(kBossAnnounced, [this] {
            play(FX_WARNING);
            addLayout("effect/effect_dungeon_boss_battle.lyti", kEnemyPlace);
        });
    // A boss gets its warning after 2 seconds and the battle after 5; other enemies go to battle
    // after 3.
    after(isBoss ? kBossBattleOpens : kBattleOpens, [this] { switchToDungeon(); });
}

void SearchLayer::findFood() {
    DataManager* data = DataManager::sharedManager();
    const int amount = data->getAmountOfFoodFromSearch();
    data->gainFood(amount);
    data->saveUserData(false);
    showFind(strutil::format("FOOD + %d", amount), "effect/effect_find_food.lyti", false);
}

void SearchLayer::findExpAndGold() {
    DataManager* data = DataManager::sharedManager();
    const int exp = data->getAmountOfExpFromSearch(), gold = data->getAmountOfGoldFromSearch();
    // Must be asked before gainExp(), because it tests the total that is about to be reached: with
    // 90 held and 15 found it passes 105. The sum saturates instead of overflowing.
    const bool levelUp = data->completesLevel(saturate::add(data->getUserExp(), exp));
    data->gainExp(exp);
    data->gainGold(gold);
    data->saveUserData(levelUp);
    showFind(strutil::format("EXP + %d\nGOLD + %d", exp, gold), "effect/effect_find_gold.lyti", levelUp);
}

// Shared ending of the food and experience finds. The gains must already be booked, because the
// status bar is refreshed here. Without a level-up, input returns after 0.3 seconds; with one, the
// effect starts at 1.3 and input returns at 1.8.
void SearchLayer::showFind(const std::string& text, const char* effect, bool levelUp) {
    // Only these finds count towards the next advertisement break, which isAdBreakDue() works out
    // from this number.
    ++m_findCount;
    play(FX_COIN);
    addLayout(effect, kCentre);
    if (auto* label = engine::create<engine::BitmapLabel>(text, "lytResources/font2.fnt", kFindLabelWidth)) {
        label->setPosition(kCentre);
        add(label, kPopupZ);
        label->run(popAndRise());
    }
    if (levelUp)
        after(kLevelUpShows, [this] { showLevelupEffect(); });
    after(levelUp ? kReadyAfterLevelUp : kReadyAgain, [this] { enableTouch(); });
    refreshStatus({&StatusBar::updateExpBar, &StatusBar::updateExpLabel, &StatusBar::updateGoldLabel});
}

// Call it after the experience has been gained, because both the label and the check below read
// the new level. Reaching level 10 leaves a flag in the user defaults, which outlives this screen.
void SearchLayer::showLevelupEffect() {
    play(FX_LEVELUP);
    addLayout("effect/effect_levelup.lyti", kCentre);
    refreshStatus({&StatusBar::updateLvLabel});
    if (DataManager::sharedManager()->getUserLevel() == kReviewLevel)
        engine::UserDefaults::shared().setBool(kReviewDefault, true);
}

void SearchLayer::findQuestItem() {
    QuestManager* quests = QuestManager::sharedManager();
    const std::string quest = quests->getItemCollectingQuestInProcess(stageKey());
    const std::string target = quests->getTargetID(quest);

    if (engine::Node* popup = addLayout("ui/ui_quest_item.lyti", kCentre, kPopupZ)) {
        popup->setScale(kItemPopupScale);
        auto& frames = engine::FrameCache::shared();
        frames.loadSheet("lytResources/ui007.plist");
        auto* picture = nodes::find<engine::Sprite>(popup, kItemPictureTag);
        // If the sheet has no frame for this target, the popup keeps the picture from its layout.
        if (picture && frames.contains(target + ".png"))
            picture->setFrameNamed(target + ".png");
        const auto shown = entries(quest);
        // Lands 30 units to the right of the quest's entry. If the quest has no entry in the list,
        // the item flies to the layer's origin, without the offset.
        popup->run(lingerAndFlyTo(shown.empty() ? engine::Vec2{} : shown.front()->position() + kItemLandingOffset));
    }
    play(FX_COIN);
    // Stands outside the popup block, so the item counts even when the popup cannot be read.
    quests->achieveTarget(target);

    after(kItemCounted, [this] { updateQuestProgress(); });
    after(kItemDone, [this, quests, quest] {
        // Read again when the timer fires, because the amount has changed since the item was
        // found.
        if (quests->getAchievedAmount(quest) >= quests->getRequiredAmount(quest))
            checkExistRewardableQuest();
        // A filled queue means that a reward popup has taken over, and input then returns through
        // resume() once the rewards are taken.
        if (m_rewardQueue.empty())
            enableTouch();
    });
}
