/*
 * Plays whole fights through the dungeon screen and reads the outcome from the labels, sounds,
 * gold and logged calls. A test changes rows of the game data, starts a fight, then taps, presses
 * buttons and lets time pass. With the fixture's data a plain tap takes 12 from an enemy of 1000
 * hit points, and the player has 100; most expected numbers follow from these. `willRoll` fixes
 * the next random roll where chance would matter.
 */
#include "Classes/hub/MapLayer.h"
#include "Classes/widgets/FeverGauge.h"
#include "engine/core/Log.h"
#include "tests/screens/DungeonFixture.h"

#include <optional>

namespace {

class Battle : public DungeonFixture {
protected:
    /// Makes the player's monster cast on the first tap, for `percent` of its attack.
    void giveSkill(int percent) {
        set("monster", "m1", {{"skill_prob", 100}, {"skill_damage", percent}});
        // The skill belongs to a collected monster, so changing its row alone is not enough.
        collect("m1", 5);
    }
    // Defeats are counted by the log calls sent to the host, which shows whether one was reported
    // twice.
    size_t defeatsLogged() const {
        return std::ranges::count_if(
            calls("sendLog"), [](const std::string& args) { return args.find("dungeon_failed") != args.npos; });
    }
};

TEST_F(Battle, TapsCountAfterASecondAndWithTwoFingersAtMost) {
    openScreen(screens::dungeonScene);
    // Comes before the first second is over and does nothing.
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 1000"));
    wait(1);
    fingersDown(3);
    // Three fingers, but two hits of 12.
    EXPECT_TRUE(shows("HP 976"));
    touchUp(kOnEnemy, 0);
    // Fingers 1 and 2 are still down, so this one is one too many.
    fingersDown(1, 3);
    EXPECT_TRUE(shows("HP 976"));
    touchUp(kOnEnemy, 1);
    touchUp(kOnEnemy, 2);
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 964"));
}

TEST_F(Battle, ACriticalCarriesOverToTheSecondFingerOnly) {
    fight();
    // One roll serves both fingers: the first is critical and the second takes that over, 2 x 24 =
    // 48.
    willRoll({9}); // a roll of 10 against a chance of 10
    fingersDown(2);
    EXPECT_TRUE(shows("HP 952"));
    touchUp(kOnEnemy, 0);
    touchUp(kOnEnemy, 1);
    // A roll of 11 misses the chance of 10, and nothing is left over from before, so the hit is a
    // plain 12.
    willRoll({10});
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 940"));
}

TEST_F(Battle, CastersTakeWholeTapsInTurnAndCastOnce) {
    // The percentage is cut to whole hundreds: 299 gives twice the monster's attack of 10, so 20.
    giveSkill(299);
    set("monster", "m3",
        {{"hp", 0}, {"attack", 8}, {"grow_mul", 100}, {"max_lev", 2}, {"skill_prob", 60}, {"skill_damage", 99}});
    set("dungeonmonster", "enemy1", {{"attack_cooling_time", 99}});
    // The second monster's 8 raise a plain tap from 12 to 20.
    collect("m3", 2);
    fight();
    tap(kOnEnemy);
    // The tap that casts does no damage of its own.
    EXPECT_TRUE(shows("Leaf Slap") && shows("HP 1000"));
    wait(1.2f);
    EXPECT_TRUE(shows("HP 980")) << "299 percent counts as twice";
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 960")) << "a plain hit while the skill still runs";

    wait(1);
    // Gives a roll of 61 against a chance of 60, so the tap becomes a plain hit and this caster
    // keeps its turn.
    willRoll({60});
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 940")) << "the second caster fails its roll";
    tap(kOnEnemy);
    EXPECT_TRUE(shows(m_data.getMonsterInfo("m3")->getSkillName()));
    wait(2.2f);
    EXPECT_TRUE(shows("HP 940")) << "99 percent counts as nothing";
    // Both have cast by now, so this is a plain hit again.
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 920"));
    EXPECT_EQ(heard("casting_user"), 2);
}

TEST_F(Battle, TheWeaponsKindChoosesItsHitSoundWhichASkillMuffles) {
    giveSkill(100);
    const auto hitSounds = [this] { // plain and muffled, of a mace, a sword and a bow
        std::vector<int> counts;
        for (const std::string weapon : {"mace", "sword", "bow"})
            for (const char* end : {".mp3", "_low.mp3"})
                counts.push_back(heard("effect_" + weapon + end));
        return counts;
    };
    // The counts stand in pairs of plain and muffled. Kinds are compared exactly, so `Sword` makes
    // none of these sounds.
    const std::pair<const char*, std::vector<int>> cases[] = {{"mace", {1, 1, 0, 0, 0, 0}},
                                                              {"sword", {0, 0, 1, 1, 0, 0}},
                                                              {"bow", {0, 0, 0, 0, 1, 1}},
                                                              {"special", {0, 0, 0, 0, 0, 0}},
                                                              {"Sword", {0, 0, 0, 0, 0, 0}}};
    for (const auto& [kind, heardNow] : cases) {
        tree::setText(row({"item", "data", "i1"}), "category", kind);
        applyGameData();
        // Sound counts add up over the whole test, so each case is measured as a difference.
        const std::vector<int> before = hitSounds();
        fight();
        tap(kOnEnemy); // the monster casts
        tap(kOnEnemy); // a hit while the skill runs
        wait(2.2f);
        // The skill is over and the monster has already cast, so this hit sounds plain.
        tap(kOnEnemy);
        std::vector<int> counts = hitSounds();
        std::ranges::transform(counts, before, counts.begin(), std::minus{});
        EXPECT_EQ(counts, heardNow) << kind;
    }
}

TEST_F(Battle, DefenceTakesOffAtMostHalfOfABlow) {
    const struct {
        int attack, defence;
        const char* left;
    } cases[] = {{30, 0, "HP 70"}, {30, 2500, "HP 77"}, {30, 9000, "HP 85"}, {1, 5000, "HP 99"}};
    // Defence counts in ten-thousandths: 2500 takes a quarter off 30, and the loss of 22.5 comes
    // out as 23. 9000 is held at half, so 15 is lost. A blow of 1 still takes 1.
    for (const auto& c : cases) {
        set("dungeonmonster", "enemy1", {{"attack", c.attack}});
        set("monster", "m1", {{"defense", c.defence}});
        fight();
        // Long enough for one blow and too short for a second.
        wait(3);
        EXPECT_TRUE(shows(c.left)) << c.left;
    }
}

TEST_F(Battle, AnEnemySkillLandsLateAndPotionsHealATenthUpToFull) {
    set("dungeonmonster", "enemy1", {{"attack", 5}, {"skill_prob", 100}, {"skill_damage", 399}});
    fight();
    press("onPotion");
    // At full health the potion is not used up and makes no sound.
    EXPECT_EQ(heard("potion"), 0);
    wait(4.2f);
    EXPECT_TRUE(shows("HP 100"));
    wait(0.3f);
    // 399 percent counts as three times the attack of 5, so 15 is lost, and just after 4.2
    // seconds.
    EXPECT_TRUE(shows("HP 85"));
    press("onPotion");
    EXPECT_TRUE(shows("HP 95"));
    press("onPotion");
    // A tenth would be 10, but 5 are missing, and the label shows what was really healed.
    EXPECT_TRUE(shows("HP 100") && shows("+5"));
}

TEST_F(Battle, DaggersFlyInFiveVolleysAndBlockTapsMeanwhile) {
    m_data.rechargeItem(DataManager::kDaggerItemId, 2);
    fight();
    press("onDagger");
    // The first volley lands at once; each takes 40, so five bring 1000 down to 800.
    EXPECT_TRUE(shows("HP 960"));
    wait(3.2f);
    tap(kOnEnemy);
    press("onDagger");
    EXPECT_TRUE(shows("HP 800"));
    // The second press came during the flight and has not used up a dagger.
    EXPECT_EQ(m_data.getItemRemainingCount(DataManager::kDaggerItemId), 1);
    wait(0.3f);
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 788"));
}

TEST_F(Battle, AFeverPaysForEachHitAndEndsWithTheEnemy) {
    set("dungeonmonster", "enemy1", {{"hp", 600}});
    fight();
    int taps = 0;
    // 600 hit points last 50 taps, so stopping at 45 leaves an enemy alive for the fever to pay
    // on.
    for (; !layer()->child(FeverGauge::kAnimationTag) && taps < 45; ++taps)
        tap(kOnEnemy);
    ASSERT_LT(taps, 45);
    const int gold = m_data.getUserGold();
    // More taps than the enemy can take, so the fight surely ends inside the loop.
    for (int i = 0; i < 60; ++i)
        tap(kOnEnemy);
    // Each of the remaining `50 - taps` hits pays one gold, except the last.
    EXPECT_EQ(m_data.getUserGold() - gold, 50 - taps - 1) << "the killing hit ends the fever first";
    EXPECT_FALSE(layer()->child(FeverGauge::kAnimationTag));
}

TEST_F(Battle, ATapUpTo18FramesAfterTheLastEarnsTheFastTapBonus) {
    for (const auto& [key, value] : Fields{{"fever_max_value", 100},
                                           {"fever_increase_per_tap", 40},
                                           {"fever_increase_fast_tap", 20},
                                           {"ferver_decrease_on_time", 0}})
        tree::setInt(row({"setting"}), key, value);
    applyGameData();
    // Two taps fill the gauge only with the bonus.
    for (const auto& [frames, fever] : std::vector<std::pair<int, bool>>{{0, false}, {18, true}, {19, false}}) {
        fight();
        fingersDown(1, 0);
        step(frames);
        fingersDown(1, 1);
        EXPECT_EQ(layer()->child(FeverGauge::kTitleTag) != nullptr, fever) << frames << " frames";
    }
}

TEST_F(Battle, TheKillingTapStartsNoFever) {
    // Used twice: first to measure how many taps fill the gauge, then to fight an enemy with
    // exactly that many taps of 12 hit points, so that the filling tap is also the killing one.
    const auto tapsToFeverOrKill = [this] {
        fight();
        int taps = 0;
        for (; !layer()->child(FeverGauge::kAnimationTag) && !shows("HP 0") && taps < 100; ++taps)
            tap(kOnEnemy);
        return taps;
    };
    set("dungeonmonster", "enemy1", {{"hp", 12 * tapsToFeverOrKill()}});
    tapsToFeverOrKill();
    EXPECT_TRUE(shows("HP 0"));
    EXPECT_FALSE(layer()->child(FeverGauge::kAnimationTag));
}

TEST_F(Battle, ATapOfNoAttackStillDealsOneAndACriticalTwo) {
    set("monster", "m1", {{"attack", 0}});
    set("item", "i1", {{"attack", 0}});
    set("dungeonmonster", "enemy1", {{"hp", 4}, {"attack", 0}, {"attack_cooling_time", 99}});
    ASSERT_EQ(m_data.getUserAtk(), 0);
    m_data.rechargeItem(DataManager::kDaggerItemId, 5); // so that no other label reads as a damage number
    fight();
    // The critical doubles the least damage of 1, so 4 hit points go to 2, then 1, then 0.
    willRoll({9});
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 2") && shows("2"));
    tap(kOnEnemy);
    EXPECT_TRUE(shows("HP 1") && shows("1"));
    tap(kOnEnemy);
    wait(5);
    EXPECT_EQ(m_data.getDungeonPhase(), 1);
}

TEST_F(Battle, AnEnemyWithoutHitPointsFallsAtTheFirstBlowAndPaysAsUsual) {
    set("dungeonmonster", "enemy1", {{"attack", 0}});
    m_data.rechargeItem(DataManager::kDaggerItemId, 1);
    // Read before the loop, so that the sum at the end compares with the state before the first
    // win.
    const int gold = m_data.getUserGold(), reward = m_data.getDungeonMonsterInfo("enemy1")->getRewardGold();
    const struct {
        std::optional<int> hp;
        bool dagger;
    } cases[] = {{0, false}, {-5, true}, {std::nullopt, false}};
    // Zero, a negative number and a missing field are all shown as 0, and the fight still waits
    // for a blow.
    for (const auto& [hp, dagger] : cases) {
        if (hp)
            set("dungeonmonster", "enemy1", {{"hp", *hp}});
        else
            row({"dungeonmonster", "data", "enemy1"})->remove("hp");
        // The field may have been removed from the tree directly, so the data has to be applied
        // again.
        applyGameData();
        fight();
        EXPECT_TRUE(shows("HP 0")) << "before the blow, " << hp.value_or(-1);
        dagger ? press("onDagger") : tap(kOnEnemy);
        EXPECT_TRUE(shows("HP 0")) << hp.value_or(-1);
        wait(5);
        EXPECT_EQ(m_data.getDungeonPhase(), 1) << hp.value_or(-1);
    }
    // Three wins pay three rewards; the volleys of the dagger case do not pay more than once.
    EXPECT_EQ(m_data.getUserGold(), gold + 3 * reward);
}

TEST_F(Battle, AnUnknownEnemyIsReportedAndLeadsBackToTheHub) {
    m_data.setSelectedDungeon(99);
    std::string complaints;
    // The sink refers to a local string, so it has to be taken out again before the test ends.
    engine::log::setSink([&](auto, const std::string&, const std::string& message) { complaints += message; });
    openScreen(screens::dungeonScene);
    // A tap on a screen without a valid enemy must be harmless.
    tap(kOnEnemy);
    wait(1.5f);
    engine::log::setSink({});
    EXPECT_THAT(complaints, testing::HasSubstr("unknown enemy"));
    EXPECT_TRUE(dynamic_cast<MapLayer*>(layer()));
}

TEST_F(Battle, AVolleyThatKillsAfterTheDefeatWinsNothing) {
    set("dungeonmonster", "enemy1", {{"hp", 200}, {"attack", 100}, {"attack_cooling_time", 2}});
    m_data.rechargeItem(DataManager::kDaggerItemId, 1);
    const int gold = m_data.getUserGold();
    fight();
    // Five volleys of 40 are just enough for the 200 hit points, but one blow of 100 fells the
    // player before the last has landed.
    press("onDagger");
    wait(12);
    // 120 is what two volleys leave, so a lower number proves that more came after.
    EXPECT_FALSE(shows("HP 120")) << "the later volleys still land";
    EXPECT_TRUE(shows("Grow stronger!"));
    EXPECT_EQ(defeatsLogged(), 1);
    EXPECT_EQ(m_data.getUserGold(), gold);
    EXPECT_EQ(m_data.getDungeonPhase(), 0);
}

TEST_F(Battle, ASkillThatKillsThePlayerAfterTheBossHasFallenLosesNothing) {
    set("dungeonmonster", "boss1", {{"hp", 12}, {"attack", 100}, {"skill_prob", 100}});
    fight(2);
    wait(3.2f);
    // The boss has 12 hit points and falls to this one tap, after its skill has started and before
    // it hits.
    tap(kOnEnemy);
    wait(1.5f);
    EXPECT_FALSE(shows("HP 100")) << "the skill still lands";
    EXPECT_EQ(heard("gameover"), 0);
    wait(8);
    // The win stands: the dungeon counts as cleared and no defeat was sent.
    EXPECT_TRUE(m_data.didCleareDungeon("dungeon1"));
    EXPECT_EQ(defeatsLogged(), 0);
}

} // namespace
