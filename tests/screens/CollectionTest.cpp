/*
 * Plays the monster album from the player's data up to its dialogs and purchases. A test writes
 * the owned copies, enters the scene and then works on the running layer through its buttons, the
 * back key and direct calls. A purchase stays open until the test answers the platform's question,
 * and until then the album may close its own views but must not change the scene. What was sold,
 * bought or collected is read back from the shared player data.
 */
#include "Classes/app/Screens.h"
#include "Classes/collection/CollectionGrid.h"
#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/MonsterDetailView.h"
#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "platform/Nodes.h"
#include "platform/services/NxGameBoard.h"
#include "tests/support/ShippedGameFixture.h"

using namespace engine;

namespace {

constexpr int kLeaderFrameTag = 998, kSellArrowTag = 3005, kDungeonMenuTag = 3010;

/// The album of the shipped game, for what a play script cannot see or reach.
class Collection : public ShippedGameFixture {
protected:
    // The counts are written before the scene is made, so the album is built with them. Monsters
    // that are not listed keep their count, which lets a test enter again with an empty list.
    void enter(const std::vector<std::pair<std::string, int>>& copies) {
        for (const auto& [uid, count] : copies)
            tree::setInt(m_data.getCollectedMonsterInfo(), uid, count);
        screens::go(screens::collectionScene);
        wait(0.7f);
    }
    // Hides the fixture's own press, to give whatever the button opens or closes 0.4 s to settle.
    void press(const std::string& selector) {
        ShippedGameFixture::press(selector);
        wait(0.4f);
    }
    /// The detail view of a monster at its top level, with its evolution view over it.
    void openEvolutionOfATopLevelMonster() {
        // Starts from level 1, so a top level of 5 takes four level-ups. They come before the
        // scene is entered, and the detail view then offers the evolution.
        for (int level = 1; level < m_data.getMonsterInfo("m1")->getMaxLevel(); ++level)
            m_data.monsterLevelup("m1");
        enter({{"m1", 1}});
        album().showDetailView("m1");
        wait(0.4f);
        press("onEvolution");
    }
    /// Grants the running purchase of the small gold pack; the back key then leaves the screen.
    void expectGrantedAndFreeToLeave(int goldBefore) {
        // The running purchase must be all that holds the screen: with a view still open, the back
        // key would close that view and the last check would fail.
        answer(0);
        EXPECT_EQ(m_data.getUserGold(), goldBefore + 10000);
        pressBack();
        EXPECT_TRUE(Director::shared().isChangingScene());
    }
    static CollectionLayer& album() { return *CollectionLayer::running(); }
    static Node& card(const std::string& uid) { return *Utils::getChildByStringTagRecursive(&album(), uid); }
};

TEST_F(Collection, OnlyTheCardsInSightAreDrawnAndThoseInBatches) {
    // One copy of each monster that is not evolved fills the album with far more cards than fit on
    // the screen.
    for (const Monster* monster : CollectionGrid::allMonsters())
        tree::setInt(m_data.getCollectedMonsterInfo(), monster->getUid(), monster->isEvolved() ? 0 : 1);
    enter({});
    Renderer& renderer = Renderer::shared();
    render();
    const Renderer::Statistics before = renderer.statistics();
    render();
    const Renderer::Statistics withCards = renderer.statistics();
    first<CollectionGrid>()->setVisible(false);
    render();
    const Renderer::Statistics without = renderer.statistics();

    // The statistics are running totals. The frame with cards costs withCards - before, the one
    // without costs without - withCards, and the difference is the share of the cards. Totals of
    // 100, 130 and 140 would give 30 - 10 = 20 calls.
    const long calls = 2 * withCards.drawCalls - before.drawCalls - without.drawCalls;
    const long quads = 2 * withCards.quads - before.quads - without.quads;
    EXPECT_LE(calls, 14);
    // The lower bound shows that cards are drawn at all, the upper one that those out of sight are
    // left out.
    EXPECT_GT(quads, 16 * 2);
    EXPECT_LT(quads, 16 * 10);
}

TEST_F(Collection, TheLeaderFrameAndTheSellArrowFollowThePlayer) {
    m_data.setLeader("m1");
    enter({{"m1", 1}, {"m6", 2}, {"m7", 3}, {"m13", 9}});
    EXPECT_EQ(card("m1").toWorld({0, 150}), (Vec2{11, 710}));
    // The same arrow node serves the album and the detail view, so one reference follows it
    // through the whole test.
    const Ref<Node> arrow = nodes::find(&album(), kSellArrowTag);
    // m6 comes first among the monsters with more than one copy, so the arrow points there
    // although m7 and m13 have more.
    const Vec2 overCard = card("m6").position() + Vec2{80, 10};
    EXPECT_EQ(arrow->position(), overCard);

    tap(card("m1").worldBounds().center());
    EXPECT_FALSE(arrow->isShown()) << "there is nothing to sell";
    pressBack();
    tap(card("m7").worldBounds().center());
    wait(0.4f);
    EXPECT_TRUE(arrow->isShown());
    // Over the detail view of m7, which has copies to spare, the arrow stands at a fixed place on
    // the screen.
    EXPECT_EQ(arrow->toWorld({}), (Vec2{290, 150}));

    press("onLeader");
    pressBack();
    EXPECT_TRUE(arrow->isShown());
    EXPECT_EQ(arrow->position(), overCard);
    EXPECT_EQ(nodes::find(&album(), kLeaderFrameTag)->position(), card("m7").position());
}

TEST_F(Collection, ADefeatsSuggestionOpensItsMonsterOnce) {
    m_data.showDetailOnEnter = true;
    m_data.detailMonsterId = "m40";
    enter({{"m1", 1}, {"m40", 1}});
    ASSERT_TRUE(first<MonsterDetailView>());
    EXPECT_EQ(first<MonsterDetailView>()->getMonsterID(), "m40");
    // The test does not reset the suggestion, so the album must have used it up on the first
    // visit.
    enter({});
    EXPECT_FALSE(first<MonsterDetailView>());
}

TEST_F(Collection, ARunningPurchaseOutlastsTheEvolutionDialogAndHoldsTheScreen) {
    openEvolutionOfATopLevelMonster();
    ASSERT_TRUE(MonsterDetailView::kEvolution.find(&album()));

    const int gold = m_data.getUserGold();
    album().purchaseCashItem(cashItems::kSmallGold);
    // Closing the detail view takes the evolution dialog along, and the purchase has to survive
    // that. Then three ways out are tried: the back key, the back button and the switch to a
    // dungeon.
    album().onDetailViewClose();
    pressBack();
    findButtons(album(), "onBack").at(0)->activate();
    album().switchToDungeon(1);
    ASSERT_FALSE(Director::shared().isChangingScene());

    expectGrantedAndFreeToLeave(gold);
}

TEST_F(Collection, DuringAPurchaseTheBackKeyClosesWhatIsOpenButDoesNotLeave) {
    openEvolutionOfATopLevelMonster();
    album().showGoldPurchaseDialog(); // as the evolution view does for a player short of gold
    const int gold = m_data.getUserGold();
    album().purchaseCashItem(cashItems::kSmallGold);
    ASSERT_TRUE(album().isPurchasing());

    // Each press takes away the topmost view: the gold dialog, the evolution view, then the detail
    // view. The fourth finds nothing open and would leave, if the purchase did not hold the
    // screen.
    pressBack();
    EXPECT_FALSE(CashLayer::kGoldDialog.find(&album()));
    EXPECT_TRUE(MonsterDetailView::kEvolution.find(&album()));
    pressBack();
    EXPECT_FALSE(MonsterDetailView::kEvolution.find(&album()));
    EXPECT_TRUE(first<MonsterDetailView>());
    pressBack();
    // The detail view is looked for one frame after the key that closes it.
    step();
    EXPECT_FALSE(first<MonsterDetailView>());
    pressBack();
    EXPECT_FALSE(Director::shared().isChangingScene());

    expectGrantedAndFreeToLeave(gold);
}

TEST_F(Collection, TheBackKeyClosesTheDungeonMenuBeforeTheStoneDialog) {
    // The level is raised to the least that the dungeons ask for, so that the button opens their
    // menu.
    m_data.setUserLevel(m_data.getMinLvForDungeon());
    enter({});
    press("onDungeon");
    album().showElementalPurchaseDialog();
    ASSERT_TRUE(nodes::find(&album(), kDungeonMenuTag));
    // The stone dialog was opened last, but the menu goes first.
    pressBack();
    EXPECT_FALSE(nodes::find(&album(), kDungeonMenuTag));
    EXPECT_TRUE(CashLayer::kElementalDialog.find(&album()));
}

TEST_F(Collection, ADetailViewThatHasLeftHearsNoMoreAnswers) {
    enter({{"m1", 2}});
    album().showDetailView("m1");
    wait(0.4f);
    // The reference keeps the view alive after it has left the screen, so an answer that still
    // reached it would show in the count of copies.
    const Ref<MonsterDetailView> view = first<MonsterDetailView>();
    press("onBoard");
    press("onSell");
    EXPECT_EQ(NxGameBoard::sharedInstance()->getHandler(), view.get());

    pressBack();
    pump();
    EXPECT_EQ(NxGameBoard::sharedInstance()->getHandler(), nullptr);
    EXPECT_EQ(dialogs().size(), 1u) << "the board page stays, and the question goes";
    // This answers the page that is left, not the question about the sale, so both copies remain.
    answer(0);
    EXPECT_EQ(m_data.getCollectedCount("m1"), 2);
}

} // namespace
