/*
 * Checks the order in which monsters fight, where their icons stand on the preparation and battle
 * screens, what a boss leaves behind and how enemies make their entrance. Cases write monster
 * values and collect monsters first, then open a screen, and compare battleOrder's line-up with
 * the places of the icons. The line-up is asked for again after the collection grows, since its
 * order depends on the data at that moment.
 */
#include "Classes/dungeon/BattleOrder.h"
#include "Classes/dungeon/BossReward.h"
#include "Classes/dungeon/DungeonList.h"
#include "Classes/state/JsonConverter.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Menu.h"
#include "framework/KeloUtil.h"
#include "tests/screens/DungeonFixture.h"

namespace {

using testing::ElementsAre;

// Turns the pointers into ids, so that a line-up can be compared by value and in order.
std::vector<std::string> uids(const battleOrder::Lineup& lineup) {
    std::vector<std::string> result;
    for (const Monster* monster : lineup)
        result.push_back(monster->getUid());
    return result;
}

class Dungeon : public DungeonFixture {
protected:
    // Finds the icon by its frame and gives its place in world coordinates, so the result includes
    // any shift of the page that holds it.
    engine::Vec2 iconPlace(const std::string& uid) const {
        std::vector<engine::Sprite*> sprites;
        KeloUtil::findAllChildsByClass(layer(), sprites, 2, false);
        const engine::Frame* frame = engine::FrameCache::shared().frame(uid + "_i.png");
        for (const engine::Sprite* sprite : sprites)
            if (sprite->frame() == frame)
                return sprite->getParent()->toWorld(sprite->position());
        // The zero vector stands for an icon that is not there; the battle case relies on this for
        // a team of more than ten.
        return {};
    }
    // The default pause lets a page finish its move. A shorter one makes the next swipe arrive
    // while the page is still moving.
    void swipe(float distance, float pause = 0.3f) {
        touchDown({320, 600});
        touchUp({320 + distance, 600});
        wait(pause);
    }
};

TEST_F(Dungeon, TheLeaderGoesFirstThenTheMostPowerful) {
    set("monster", "m1", {{"skill_damage", 100}});
    // These four are equal except for the number passed to collect(), so that number alone ranks
    // them: m4, then m3 and m5, then m2. The leader m1 stands first regardless of power.
    for (const char* uid : {"m2", "m3", "m4", "m5"})
        set("monster", uid, {{"attack", 10}, {"grow_mul", 150}, {"max_lev", 4}, {"skill_damage", 250}});
    collect("m2", 1);
    collect("m3", 3);
    collect("m4", 4);
    collect("m5", 3);
    EXPECT_EQ(battleOrder::skillPower(*m_data.getMonsterInfo("m3")), 56);
    EXPECT_EQ(battleOrder::skillDamage(*m_data.getMonsterInfo("m3")), 45);
    EXPECT_THAT(uids(battleOrder::team()), ElementsAre("m1", "m4", "m3", "m5", "m2"));
    EXPECT_THAT(uids(battleOrder::casters()), ElementsAre("m4"));
    // m4 already stands at its max_lev of 4, so the choice falls on m3.
    EXPECT_EQ(battleOrder::worthFeeding(battleOrder::team())->getUid(), "m3");

    set("monster", "m1", {{"skill_damage", 0}});
    // Without skill damage m1 gains nothing from feeding and m4 is at its limit, so no candidate
    // is left and the result is null.
    EXPECT_EQ(battleOrder::worthFeeding({m_data.getMonsterInfo("m1"), m_data.getMonsterInfo("m4")}), nullptr);
}

TEST_F(Dungeon, ThePreparationPagesBySwipesOfMoreThan75Points) {
    for (int i = 2; i <= 10; ++i)
        collect("m" + std::to_string(i));
    openScreen(screens::dungeonPrepareScene);
    swipe(-200);
    swipe(200);
    EXPECT_EQ(iconPlace("m1"), (engine::Vec2{87, 673})) << "ten fill one page";

    // The eleventh monster opens a second page.
    collect("m11");
    openScreen(screens::dungeonPrepareScene);
    const auto order = uids(battleOrder::team());
    EXPECT_EQ(iconPlace(order[9]), (engine::Vec2{555, 500}));
    swipe(-75);
    // 727 is 87 + 640, the first place of a page one page width to the right: a swipe of exactly
    // 75 has not turned the page.
    EXPECT_EQ(iconPlace(order[10]), (engine::Vec2{727, 673}));
    // This swipe turns the page. The one back comes after 0.1 seconds, during the move, and is
    // ignored; the next one finds no further page.
    swipe(-76, 0.1f);
    swipe(200);
    swipe(-200);
    EXPECT_EQ(iconPlace(order[10]), (engine::Vec2{87, 673})) << "neither during a move nor past the last page";
    swipe(76);
    EXPECT_EQ(iconPlace("m1"), (engine::Vec2{87, 673}));
}

// Up to eight icons stand 74 points apart, from nine on 55, centred on x = 320. Eight span 7 * 74
// = 518, from 61 to 579; nine span 8 * 55 = 440, from 100 to 540. Twelve show ten icons, which
// span 9 * 55 = 495, from 72.5 to 567.5.
TEST_F(Dungeon, TheBattleCentresATeamOfUpToTenIconsAndSpacesNineOrMoreTighter) {
    const struct {
        int team;
        float firstX, lastX;
    } cases[] = {{1, 320, 320}, {2, 283, 357}, {8, 61, 579}, {9, 100, 540}, {12, 72.5f, 567.5f}};
    // The collection carries over from one case to the next, so the team sizes must not shrink.
    for (const auto& c : cases) { // growing teams
        for (int i = 2; i <= c.team; ++i)
            collect("m" + std::to_string(i));
        fight();
        const auto order = uids(battleOrder::team());
        ASSERT_EQ(order.size(), c.team);
        EXPECT_EQ(iconPlace(order.front()), (engine::Vec2{c.firstX, 141})) << c.team;
        EXPECT_EQ(iconPlace(order[std::min(c.team, 10) - 1]), (engine::Vec2{c.lastX, 141})) << c.team;
        // In a team of twelve the last monster has no icon, so its place is the zero vector.
        EXPECT_EQ(iconPlace(order.back()), (c.team > 10 ? engine::Vec2{} : engine::Vec2{c.lastX, 141})) << c.team;
    }
}

// The running sums are 30, 50, 60, 60 and 70; the bare 7 is skipped. Roll 51 reaches the first
// "hat" at 60, which is unknown but still adds its weight, so the next known entry, tier4 with
// weight 0, wins. Roll 61 reaches just the last "hat", and 71 lies beyond the sum, so both win
// nothing.
TEST_F(Dungeon, ABossRewardGoesToTheFirstKnownEntryThatTheRollReaches) {
    const auto chances = JsonConverter::sharedConverter()->arrayFrom(R"([
        {"prob": 30, "type": "monster"}, 7, {"prob": 20, "type": "elemental_tier2"}, {"prob": 10, "type": "hat"},
        {"prob": 0, "type": "elemental_tier4"}, {"prob": 10, "type": "hat"}])");
    const std::pair<uint32_t, const char*> cases[] = {{30, "m8"},
                                                      {31, "i2001evol_item_elemental_02.png"},
                                                      {51, "i2003evol_item_elemental_04.png"},
                                                      {61, ""},
                                                      {71, ""}};
    for (const auto& [roll, won] : cases) {
        // The prepared number counts from zero and the roll from one, so a roll of 30 needs 29.
        willRoll({roll - 1});
        const BossReward reward = BossReward::draw(chances, *m_data.getDungeonMonsterInfo("boss1"));
        // Joining the three fields also proves that the ones not won are empty.
        EXPECT_EQ(reward.monsterId + reward.stoneId + reward.stoneFrame, won) << roll;
    }
}

TEST_F(Dungeon, EveryEnemyHasAnEntranceThatLastsUntilItsBattle) {
    openScreen(screens::dungeonPrepareScene);
    std::vector<engine::Ref<engine::Node>> entrances;
    // Dungeons are numbered from 1 without a gap; the first missing one ends the loop.
    for (int number = 1; const auto* dungeon = m_data.getDungeonData(DataManager::dungeonKey(number)); ++number) {
        auto foes = tree::texts(tree::getArray(dungeon, "enemy"));
        foes.push_back(tree::getText(dungeon, "boss"));
        for (const std::string& uid : foes) {
            // The Ref keeps an entrance alive even if it takes itself off the layer, so it can
            // still be examined after the wait.
            entrances.emplace_back(engine::readLayout(
                "effect/effect_" + m_data.getDungeonMonsterInfo(uid)->getSpriteName() + ".lyti"));
            layer()->add(entrances.back());
        }
    }
    wait(5.3f);
    // Without this, a loop that found no dungeon would pass unnoticed.
    ASSERT_FALSE(entrances.empty());
    for (const engine::Node* entrance : entrances)
        EXPECT_TRUE(entrance && entrance->isOnStage() && entrance->isShown());
}

TEST_F(Dungeon, AListReportsItsCloseButtonOnlyToAListener) {
    struct Listener : DungeonList::CloseListener {
        void onDungeonListClosed() override { ++closes; }
        int closes = 0;
    } listener;
    // The type must be registered before buildLayout() can create a node of that name.
    engine::LoaderRegistry::shared().add<DungeonList>("DungeonList");
    auto* list = dynamic_cast<DungeonList*>(
        engine::buildLayout(R"({"type": "DungeonList", "children": [{"selector": "onClose", "size": [80, 80]}]})"));
    m_scene->add(list);
    // Nobody listens yet, so this tap must pass without effect; the count of one belongs to the
    // second tap.
    tap({10, 10});
    list->setCloseListener(&listener);
    tap({10, 10});
    EXPECT_EQ(listener.closes, 1);
}

} // namespace
