// What a script cannot do or see: several fingers, dictated rolls, the screen's own nodes and its use of files.
#include "Classes/app/AppShell.h"
#include "Classes/egg/GameLayer.h"
#include "Classes/egg/GameScene.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/JsonConverter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefaults.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "tests/support/ShippedGameFixture.h"

#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using Phase = TouchDispatcher::Phase;
using testing::ElementsAre;

namespace {

constexpr Vec2 kOnEgg{320, 400};

/// A new player of the shipped game before an egg of 1000, with a weapon of 10 that lands no criticals. There are
/// no level-ups and no fever, unless a test edits the game data before it enters.
class EggScreen : public ShippedGameFixture {
protected:
    // Experience stands for damage in these tests. The first level costs a million so that no
    // level-up disturbs that sum, and the fever gauge is just as far out of reach. The egg's hit
    // points are stored as text, unlike the other values.
    EggScreen() {
        tree::setText(row({"egg", "egg1"}), "hp", "1000");
        tree::setInt(weapon(), "attack", 10);
        tree::setInt(weapon(), "critical_prob", 0);
        tree::setInt(row({"item", "data", "i18"}), "attack", 10);
        tree::setInt(tree::dictAt(tree::getArray(row({}), "level"), 0), "exp_next", 1000000);
        tree::setInt(row({"setting"}), "fever_max_value", 1000000);
    }
    Dictionary* weapon() { return row({"item", "data", "i1"}); }
    // Nothing drains from the gauge between taps, so a test can add up its content by hand. A
    // fever lasts 2 s.
    void setFever(int maximum, int perTap, int perFastTap) {
        tree::setInt(row({"setting"}), "fever_max_value", maximum);
        tree::setInt(row({"setting"}), "fever_increase_per_tap", perTap);
        tree::setInt(row({"setting"}), "fever_increase_fast_tap", perFastTap);
        tree::setInt(row({"setting"}), "ferver_decrease_on_time", 0);
        tree::setInt(row({"setting"}), "fever_duration", 2);
    }

    // Edits of the game data take effect here, before the scene is built. The daggers are
    // recharged to 5 each time.
    void load() {
        applyGameData();
        m_data.setSelectedStage(1);
        m_data.rechargeItem(DataManager::kDaggerItemId, 5);
    }
    void enter() {
        load();
        auto* scene = create<GameScene>();
        // A plain pointer into the new scene, good until the next call of enter replaces that
        // scene.
        m_layer = dynamic_cast<GameLayer*>(scene->getBaseNode());
        Director::shared().changeScene(scene);
        wait(0.5f);
    }
    /// Makes every roll of 1 to 100 come out so.
    static void alwaysRoll(uint32_t roll) {
        // The source counts from 0 and the rolls from 1, so a roll of 30 needs a 29.
        random::setSource([roll] { return roll - 1; });
    }
    // One hit point taken earns one point of experience.
    int dealt() const { return m_data.getUserExp(); }
    bool inFever() const { return m_layer->child(FeverGauge::kTitleTag); }
    /// The hit points on screen, each as "digit@x".
    std::vector<std::string> digits() const {
        // Goes through the layer's direct children in their order and recognises a digit by its
        // sprite frame. An egg with 960 hit points left out of 1000 gives 0, 9, 6, 0 from left to
        // right.
        std::vector<std::string> shown;
        for (Node* child : m_layer->children())
            for (int digit = 0; digit < 10; ++digit)
                if (auto* sprite = dynamic_cast<Sprite*>(child);
                    sprite &&
                    sprite->frame() == FrameCache::shared().frame("number_" + std::to_string(digit) + ".png"))
                    shown.push_back(std::to_string(digit) + "@" + std::to_string(int(sprite->position().x)));
        return shown;
    }

    GameLayer* m_layer = nullptr;
};

TEST_F(EggScreen, AtMostTwoFingersStrike) {
    enter();
    fingers(Phase::Began, {1}, kOnEgg);
    // One finger is already down, so of these two just one finds a place: 10 + 10 = 20.
    fingers(Phase::Began, {2, 3}, kOnEgg);
    EXPECT_EQ(dealt(), 20);
    fingers(Phase::Began, {4}, kOnEgg);
    EXPECT_EQ(dealt(), 20);
    fingers(Phase::Ended, {1, 2}, kOnEgg);
    // Cancelled touches have to free their places as ended ones do. Otherwise the next three
    // fingers would strike less than twice.
    fingers(Phase::Cancelled, {3, 4}, kOnEgg);
    fingers(Phase::Began, {1, 2, 3}, kOnEgg);
    EXPECT_EQ(dealt(), 40);
    // 1000 - 40 = 960, filled up with a zero to four digits.
    EXPECT_THAT(digits(), ElementsAre("0@140", "9@260", "6@380", "0@500"));
}

TEST_F(EggScreen, ACriticalMultipliesAndTheLastHitIsCapped) {
    tree::setText(row({"egg", "egg1"}), "hp", "90");
    tree::setInt(weapon(), "attack", 33);
    tree::setInt(weapon(), "critical_prob", 30);
    tree::setInt(weapon(), "critical_damage", 150);
    enter();
    alwaysRoll(30);
    tap(kOnEgg);
    // A roll equal to the chance of 30 is critical: 33 at 150 percent is 49.5, and the half is
    // dropped.
    EXPECT_EQ(dealt(), 49);
    alwaysRoll(31);
    tap(kOnEgg);
    // A roll of 31 is a plain hit: 90 - 49 - 33 = 8, shown with three digits.
    EXPECT_THAT(digits(), ElementsAre("0@160", "0@320", "8@480"));
    tap(kOnEgg);
    tap(kOnEgg);
    // The third tap takes the 8 that are left and not 33, and the fourth finds nothing more to
    // take.
    EXPECT_EQ(dealt(), 90);
}

TEST_F(EggScreen, FastTapsBringAFeverThatPaysAGoldAHit) {
    setFever(10, 1, 6);
    enter();
    const int gold = m_data.getUserGold();
    for (int i = 0; i < 3; ++i) {
        // 0.35 s is too long a gap for the fast bonus, so each of these taps adds 1.
        wait(0.35f);
        tap(kOnEgg);
    }
    EXPECT_FALSE(inFever());
    wait(0.2f);
    tap(kOnEgg); // 3 + 1 + 6
    EXPECT_TRUE(inFever());
    // The dagger button is away for as long as the fever lasts.
    EXPECT_THAT(findButtons(*m_layer, "onDagger"), testing::IsEmpty());
    for (int i = 0; i < 5; ++i)
        tap(kOnEgg);
    wait(2.5f);
    EXPECT_FALSE(inFever());
    EXPECT_THAT(findButtons(*m_layer, "onDagger"), testing::SizeIs(1));
    tap(kOnEgg);
    EXPECT_FALSE(inFever());
    // Five taps fell into the fever. The one that started it and the one after it earned nothing.
    EXPECT_EQ(m_data.getUserGold(), gold + 5);
}

TEST_F(EggScreen, ATapUpTo17FramesAfterTheLastEarnsTheFastTapBonus) {
    // 40 + 40 is 80, and the bonus of 20 makes it exactly 100.
    setFever(100, 40, 20); // two taps fill the gauge only with the bonus
    for (const auto& [frames, fever] : {std::pair{17, true}, {18, false}}) {
        enter();
        // The first finger stays down and a second one strikes, so the gap is exactly the given
        // number of frames. Each round enters anew and so starts with an empty gauge.
        fingers(Phase::Began, {0}, kOnEgg);
        step(frames);
        fingers(Phase::Began, {1}, kOnEgg);
        EXPECT_EQ(inFever(), fever) << frames << " frames";
    }
}

TEST_F(EggScreen, LevelsTwoAndTenAreSavedAndLeaveTheirHints) {
    enter();
    for (const auto& [level, hint] : {std::pair{2, "go_buy_paper"}, {10, "go_review"}}) {
        m_data.setUserLevel(level - 1);
        // Eleven points are missing and a tap earns 10, so the first tap stops one short and the
        // second completes the level.
        m_data.setUserExp(m_data.getMaxExpForCurrentLevel() - 11);
        tap(kOnEgg);
        EXPECT_FALSE(UserDefaults::shared().getBool(hint)) << hint;
        tap(kOnEgg);
        EXPECT_TRUE(UserDefaults::shared().getBool(hint)) << hint;
        // Reads the file and not the data in memory, which shows that the level-up itself saved
        // the player.
        const auto saved = JsonConverter::sharedConverter()->dictionaryFrom(dataDir().read("properties/userdata"));
        EXPECT_EQ(tree::getInt(saved, "level"), level);
    }
}

TEST_F(EggScreen, ALevelWithoutACostIsNeverCompleted) {
    // A level with no cost entry must not be taken for one that is already paid.
    tree::dictAt(tree::getArray(row({}), "level"), 0)->remove("exp_next");
    int fanfares = 0;
    audio::setObserver([&](const std::string& operation, const std::string& file) {
        fanfares += operation == "playEffect" && file.ends_with("effect_levelup.mp3");
    });
    enter();
    tap(kOnEgg);
    tap(kOnEgg);
    // The observer refers to a local counter, so it has to go before the test returns.
    audio::setObserver({});
    EXPECT_EQ(fanfares, 0);
    EXPECT_EQ(m_data.getUserLevel(), 1);
    EXPECT_EQ(dealt(), 20);
}

TEST_F(EggScreen, DaggersThrowFiveVolleysAndHoldTheTapsMeanwhile) {
    enter();
    m_layer->onDagger();
    // The first volley lands at once and deals 50. Five of them make the 250 below.
    EXPECT_EQ(dealt(), 50);
    wait(3.4f);
    // The throw is still going on, so neither this tap nor a second throw does anything. The
    // refused throw uses up no daggers either, which the 4 at the end shows.
    tap(kOnEgg);
    m_layer->onDagger();
    EXPECT_EQ(dealt(), 250);
    wait(0.2f);
    tap(kOnEgg);
    EXPECT_EQ(dealt(), 260);
    EXPECT_EQ(m_data.getItemRemainingCount(DataManager::kDaggerItemId), 4);
}

TEST_F(EggScreen, DaggersRefilledOnTheReturnFromTheBackgroundShowAtOnce) {
    tree::setInt(row({"setting"}), "refill_count_ninjastar", 7);
    enter();
    // The first refill falls due on the next evening.
    m_data.checkItemRecharged();
    // Before any tap, the dagger count is the one label straight on the layer.
    const auto countShown = [this] {
        std::string shown;
        for (Node* child : m_layer->children())
            if (auto* label = dynamic_cast<BitmapLabel*>(child))
                shown += label->text();
        return shown;
    };
    ASSERT_EQ(countShown(), "5");
    AppShell app;
    app.onEnterBackground();
    // Two days are enough for the next evening's refill to fall due, whatever the time of day.
    clock::advance(2 * 24 * 3600);
    app.onEnterForeground();
    step();
    // The refill brings the count up to 7 and does not add 7 to the 5.
    EXPECT_EQ(m_data.getItemRemainingCount(DataManager::kDaggerItemId), 7);
    EXPECT_EQ(countShown(), "7");
}

TEST_F(EggScreen, AnEggWithoutHitPointsBreaksAtTheFirstBlowAndIsCaught) {
    // An egg is rare when the roll is below this chance, so 0 rules that out and each break
    // catches a monster.
    tree::setInt(tree::dictAt(tree::getArray(row({"stage", "data", "stage1"}), "probs"), 0), "rare_prob", 0);
    const struct {
        const char* hp;
        bool dagger;
        int attack; // of the weapon and daggers: a throw of no power is five volleys, the last after the break
    } cases[] = {{"0", false, 10}, {"-5", false, 10}, {"-5", true, 10}, {nullptr, true, 10}, {"0", true, 0}};
    int breaks = 0;
    for (const auto& [hp, dagger, attack] : cases) {
        const std::string name =
            std::string(hp ? hp : "none") + (dagger ? " dagger of " : " tap of ") + std::to_string(attack);
        if (hp)
            tree::setText(row({"egg", "egg1"}), "hp", hp);
        else
            row({"egg", "egg1"})->remove("hp");
        tree::setInt(weapon(), "attack", attack);
        tree::setInt(row({"item", "data", "i18"}), "attack", attack);
        enter();
        // Zero, negative and missing hit points all look the same, three zeros.
        EXPECT_THAT(digits(), ElementsAre("0@160", "0@320", "0@480")) << name;
        dagger ? m_layer->onDagger() : tap(kOnEgg);
        EXPECT_EQ(first<BreakLine>()->ratio, 1) << name;
        // Long enough for all five volleys and for the break to play out. Later volleys hit an egg
        // that is already broken and must not break it again, so the count grows by one per case.
        wait(6);
        EXPECT_EQ(m_data.getEggBreakCount(), ++breaks) << name;
        EXPECT_THAT(findButtons(*m_layer, "onContinue"), testing::SizeIs(1)) << name;
        EXPECT_THAT(digits(), testing::IsEmpty()) << name;
    }
    const auto logged = [this](const std::string& event) {
        // The arguments arrive as text that starts with a bracket and the quoted event name.
        return std::ranges::count_if(calls("sendLog"), [&](const std::string& args) {
            return args.starts_with("[\"" + event + "\"");
        });
    };
    EXPECT_EQ(logged("crack_egg"), 5);
    EXPECT_EQ(logged("monster"), 5);
    const auto saved = JsonConverter::sharedConverter()->dictionaryFrom(dataDir().read("properties/userdata"));
    EXPECT_EQ(tree::keys(tree::getDict(saved, "collectedMonsters")).size(), m_data.getNumberOfCollectedMonsters());
    // Five catches may include the same monster twice, so the number of different ones is known
    // just to be above zero.
    EXPECT_GT(m_data.getNumberOfCollectedMonsters(), 0);
}

TEST_F(EggScreen, AWeaponWithoutAttackStillDealsOneATapCriticalOrNot) {
    tree::setText(row({"egg", "egg1"}), "hp", "3");
    tree::setInt(weapon(), "attack", 0);
    tree::setInt(weapon(), "critical_prob", 50);
    enter();
    alwaysRoll(50);
    tap(kOnEgg);
    // A multiplied attack of 0 would still be 0, so the least damage of 1 has to hold for a
    // critical hit too.
    EXPECT_EQ(dealt(), 1);
    alwaysRoll(51);
    tap(kOnEgg);
    tap(kOnEgg);
    EXPECT_EQ(dealt(), 3);
    wait(2.5f);
    EXPECT_EQ(m_data.getEggBreakCount(), 1);
}

TEST_F(EggScreen, ARareEggNeedsARollBelowItsChance) {
    // One tap takes all 1000 hit points.
    tree::setInt(weapon(), "attack", 1000);
    tree::setInt(tree::dictAt(tree::getArray(row({"stage", "data", "stage1"}), "probs"), 0), "rare_prob", 40);
    // 39 is below the chance of 40, so the egg is rare and nothing is caught. 40 is not below it,
    // so a monster is.
    for (const auto& [roll, caught] : {std::pair{39, 0}, {40, 1}}) {
        enter();
        alwaysRoll(roll);
        tap(kOnEgg);
        wait(2.5f);
        EXPECT_EQ(m_data.getNumberOfCollectedMonsters(), caught) << roll;
    }
}

TEST_F(EggScreen, TheQuakeAndTheWarningBlinkFaintly) {
    tree::setInt(weapon(), "attack", 1000);
    // Rolls go up to 100, so a chance of 101 makes the egg rare each time.
    tree::setInt(tree::dictAt(tree::getArray(row({"stage", "data", "stage1"}), "probs"), 0), "rare_prob", 101);
    enter();
    tap(kOnEgg);
    // The second wait starts when the first samples are done, 0.8 s after the tap, so the two
    // series begin at about 0.6 s and 3 s.
    for (const float untilBlinking : {0.6f, 2.2f}) {
        wait(untilBlinking);
        std::vector<double> redLight; // of the sky, as a share of the most that a screen gives
        for (int i = 0; i < 4; ++i) {
            wait(0.05f);
            render();
            // The power of 2.2 turns the stored colour value into light. A red of 200 is 0.586 and
            // one of 190 is 0.523, a difference of 0.063, which would pass.
            redLight.push_back(std::pow(pixel(400, 735).r / 255.0, 2.2));
        }
        const auto [least, most] = std::ranges::minmax(redLight);
        // Above 0.01 there is a blink at all, and below 0.1 it stays faint.
        EXPECT_THAT(most - least, testing::AllOf(testing::Gt(0.01), testing::Lt(0.1))) << untilBlinking;
    }
}

TEST_F(EggScreen, AfterTheFirstHitOfEachKindATapNeedsNoFile) {
    const std::string link = m_folder.path() / "resources";
    tree::setInt(weapon(), "critical_prob", 50);
    setFever(3, 1, 0);
    log::setSink([](log::Level level, const std::string&, const std::string& message) {
        EXPECT_LT(level, log::Level::Warning) << message;
    });
    const auto playEveryKind = [this] { // plain and critical, out of a fever and in one
        // With a critical chance of 50, a roll of 1 is critical and 100 is plain. The first three
        // taps fill the gauge of 3, so the last two fall into the fever, one of each kind.
        for (const int roll : {1, 100, 100, 1, 100}) {
            alwaysRoll(roll);
            tap(kOnEgg);
            render();
        }
        EXPECT_TRUE(inFever());
        // Outlasts the fever of 2 s, so the second run starts with an empty gauge again.
        wait(3);
    };

    for (const std::string kind : {"mace", "sword", "bow", "magic"}) {
        tree::setText(weapon(), "basic_effect", "hit_" + kind);
        tree::setText(weapon(), "critical_effect", "crit_" + kind);
        // The game reads its files through this link. Removing the link later cuts it off from
        // them and leaves the resources themselves in place.
        std::filesystem::create_directory_symlink(buildFolder() + "/resources", link);
        files::setRoot(link);
        enter();
        playEveryKind();

        std::filesystem::remove(link); // from here on, whatever looks for a file fails and says so
        playEveryKind();
    }
}

TEST_F(EggScreen, ALayoutWithoutItsMembersIsLoggedAndStillPlays) {
    // At 600 a hit the second tap breaks the egg of 1000. Each hit is critical, but at 100 percent
    // it deals no more than a plain one.
    tree::setInt(weapon(), "attack", 600);
    tree::setInt(weapon(), "critical_prob", 100);
    tree::setInt(weapon(), "critical_damage", 100);
    tree::setInt(tree::dictAt(tree::getArray(row({"stage", "data", "stage1"}), "probs"), 0), "rare_prob", 101);
    setFever(0, 1, 0);
    load();
    create<GameScene>(); // for its loaders
    // The layout names the type and nothing else, so the layer has to do without the nodes it
    // would normally find in it.
    m_scene->add(buildLayout(R"({"type": "GameScene"})"));
    EXPECT_TRUE(logged("GameLayer.cpp"));

    // The last tap comes 6.5 s after the breaking one and must not count a second break.
    for (const float seconds : {0.1f, 6.5f, 6.f}) {
        tap(kOnEgg);
        wait(seconds);
    }
    EXPECT_EQ(m_data.getRareEggBreakCountForAchievement(), 1);
}

} // namespace
