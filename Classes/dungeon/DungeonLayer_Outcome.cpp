/*
 * Ends the battle, either with the enemy's fall or with the player's defeat; decide lets through
 * only the one that comes first. A win runs from showKillEffect through showReward to stageClear,
 * a defeat from showDefeat to gameOver, each step started by a timer of the one before. The reward
 * is credited as it is shown, while the dungeon's phase moves on only in stageClear. Both paths
 * finish by changing the screen, after a defeat possibly by way of a dialog that suggests feeding
 * a monster.
 */
#include "Classes/app/Screens.h"
#include "Classes/dungeon/BossReward.h"
#include "Classes/dungeon/DungeonLayer.h"
#include "Classes/state/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

namespace {

/// The sprites tagged from `firstTag` to `lastTag` show the enemy.
struct Kill {
    // Read under the effect node; its tagged sprites receive the enemy's picture in
    // showKillEffect.
    const char* layout;
    int firstTag, lastTag;
};
constexpr Kill kEnemyKill{"effect/effect_dungeon_general_monster_kill2.lyti", 10004, 10006};
constexpr Kill kBossKill{"effect/effect_dungeon_boss_monster_kill2.lyti", 10008, 10011};

// The unnumbered tags count on from the one before: 10013 and 10014 for the prize, 30001 for the
// plea. They must match the layouts, so keep the order.
enum Tag { kGoldTag = 10012, kPrizeTag, kPrizeNameTag, kHungryMonsterTag = 30000, kPleaTag };

constexpr engine::Vec2 kKillPlace{320, 520}, kDefeatPlace{320, 480}, kBelowScreen{0, -960};
constexpr float kKillSeconds = 2, kGoldSeconds = 2.5f, kChestSeconds = 5, kDefeatSeconds = 6, kSlideSeconds = 0.4f;
constexpr int kKillZ = 0, kDialogZ = 20;
constexpr float kPrizeMonsterScale = 0.72f, kPrizeStoneScale = 1.5f;

void showPrize(engine::Node* chest, const Record* prize, float scale) {
    if (engine::Node* picture = nodes::find(chest, kPrizeTag))
        picture->setScale(scale);
    nodes::write(chest, kPrizeNameTag, prize ? prize->getName() : "");
}

/// An empty chest stays as its layout shows it.
void grant(const BossReward& reward, engine::Node* chest) {
    engine::Node* picture = nodes::find(chest, kPrizeTag);
    // A known monster comes first; the stone is looked at only without one. An id that is not
    // known, with no stone either, leaves the chest as it is.
    if (const Monster* monster = gameState().getMonsterInfo(reward.monsterId)) {
        nodes::showFile(picture, pictures::fileOf(reward.monsterId));
        showPrize(chest, monster, kPrizeMonsterScale);
        gameState().gainMonster(reward.monsterId);
    } else if (!reward.stoneId.empty()) {
        // The sheet has to be loaded before its frame can be found by name.
        engine::FrameCache::shared().loadSheet("lytResources/ui010.plist");
        nodes::showFrame(picture, reward.stoneFrame);
        showPrize(chest, gameState().getItemInfo(reward.stoneId), kPrizeStoneScale);
        gameState().gainInventoryItem(reward.stoneId, 1);
    }
}

} // namespace

bool DungeonLayer::decide() {
    m_acceptsTaps = false;
    // std::exchange sets m_over and hands back its old value, so the first caller gets true and
    // later ones false. Taps are turned off in either case.
    return !std::exchange(m_over, true);
}

void DungeonLayer::showKillEffect() {
    if (!decide())
        return;
    // The effect brings its own sprites of the enemy, at the same scale, so the standing picture
    // must go or it would show twice.
    nodes::show(m_enemyImage, false);
    const Kill& kill = m_isBoss ? kBossKill : kEnemyKill;
    if (engine::Node* effect = nodes::addLayout(m_effectNode, kill.layout, kKillPlace, kKillZ)) {
        effect->setScale(kEnemyScale);
        for (int tag = kill.firstTag; tag <= kill.lastTag; ++tag)
            nodes::showFile(nodes::find(effect, tag), enemyPicture());
    }
    timers().once({}, kKillSeconds, [this] { showReward(); });
}

void DungeonLayer::showReward() {
    SoundManager::sharedManager()->playFX(m_isBoss ? FX_DUNGEON_CLEAR : FX_DUNGEON_REWARD_GOLD);
    if (m_isBoss) {
        // Read while this dungeon is still the current one; stageClear reports it as cleared only
        // afterwards.
        const auto* chances = tree::getArray(gameState().getDungeonDataForCurrentDungeon(), "reward_probs");
        grant(BossReward::draw(chances, *m_enemy),
              nodes::addLayout(this, "effect/effect_dungeon_boss_monster_kill_gift.lyti", kEffectPlace, kEffectZ));
    } else {
        auto* gift =
            nodes::addLayout(this, "effect/effect_dungeon_general_monster_kill_gift.lyti", kEffectPlace, kEffectZ);
        nodes::write(gift, kGoldTag, strutil::format("+%d", m_enemy->getRewardGold()));
        gameState().gainGold(m_enemy->getRewardGold());
    }
    // The chest stays for 5 s, the gold for 2.5 s, before the screen changes.
    timers().once({}, m_isBoss ? kChestSeconds : kGoldSeconds, [this] { stageClear(); });
}

void DungeonLayer::stageClear() {
    gameState().setDungeonPhase(gameState().getDungeonPhase() + 1);
    // An ordinary enemy leads back to the search, now in the next phase. Only the boss completes
    // the dungeon, and the save comes last so that it includes that.
    if (!m_isBoss)
        return screens::go(screens::searchScene);
    gameState().dungeonClearedForAchievement();
    gameState().dungeonCleared();
    gameState().saveUserData(true);
    screens::go(screens::mapScene);
}

void DungeonLayer::showDefeat() {
    if (!decide())
        return;
    // Otherwise the enemy would go on striking during the six seconds of the defeat effect.
    stopEnemy();
    nodes::addLayout(this, "effect/effect_dungeon_die.lyti", kDefeatPlace, kEffectZ);
    SoundManager::sharedManager()->playFX(FX_DUNGEON_GAMEOVER);
    timers().once({}, kDefeatSeconds, [this] { gameOver(); });
}

void DungeonLayer::gameOver() {
    gameState().logDungeonEvent("dungeon_failed");
    // Chosen from the whole team, because the casters were all at their maximum level and cannot
    // grow. With no monster to suggest, or no dialog, the map opens directly.
    const Monster* hungry = battleOrder::worthFeeding(m_team);
    auto* dialog = hungry ? engine::readLayoutAs<Dialog>("ui/dialog_feed_monster.lyti") : nullptr;
    if (!dialog)
        return screens::go(screens::mapScene);

    // Stored now, while the monster is at hand; if the player accepts, onDialogClicked only has to
    // set showDetailOnEnter.
    gameState().detailMonsterId = hungry->getUid();
    nodes::showFile(nodes::find(dialog, kHungryMonsterTag), pictures::fileOf(hungry->getUid()));
    nodes::write(dialog, kPleaTag, localized("msg_monster_gameover", hungry->getSkillName()));
    dialog->setDelegate(this);
    // Starts 960 below its place and slides up to it in 0.4 s.
    dialog->setPosition(kBelowScreen);
    add(dialog, kDialogZ);
    dialog->run(engine::act::moveTo(kSlideSeconds, {}));
}

// Whichever button was pressed counts as a yes; refusing comes through onDialogClose.
void DungeonLayer::onDialogClicked(engine::Node* dialog, int /*tag*/) {
    dialog->setVisible(false);
    gameState().showDetailOnEnter = true;
    screens::go(screens::collectionScene);
}

void DungeonLayer::onDialogClose(engine::Node* dialog) {
    dialog->detach();
    screens::go(screens::mapScene);
}
