/*
 * Drives the map hub through its data and callbacks and judges the result by what the nodes on
 * stage show. A case usually prepares m_data, calls enterHub() to bring up the map scene, calls a
 * completion callback or presses a button, then finds nodes by tag or class and compares their
 * frames, texts or opacity. Data that decides what the hub builds, such as the push events behind
 * the reward cards, has to be in place before enterHub(). Later changes to m_data reach the screen
 * through the callback that follows them.
 */
#include "Classes/app/AppShell.h"
#include "Classes/app/Screens.h"
#include "Classes/hub/MapLayer.h"
#include "Classes/hub/RewardLayer.h"
#include "Classes/hub/StageListCell.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "tests/support/ShippedGameFixture.h"

using namespace engine;

namespace {

// The steps are uneven: 3 of 12 (25%) still gives two stars while 3 of 10 (30%) gives three, and 7
// of 12 (58%) gives three while 6 of 10 gives four. A single find lights one star however small
// its share, and the fifth needs the full set, so 9 of 10 stays at four. A total of zero counts as
// complete and must not divide by zero.
TEST(MapStars, FollowTheShareOfMonstersFound) {
    const struct {
        int collected, total, stars;
    } cases[] = {{0, 12, 0}, {1, 12, 1}, {2, 12, 2},  {3, 12, 2}, {3, 10, 3}, {7, 12, 3},
                 {6, 10, 4}, {9, 10, 4}, {10, 10, 5}, {1, 1, 5},  {0, 0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Map::litStars(c.collected, c.total), c.stars) << c.collected << " of " << c.total;
}

class Hub : public ShippedGameFixture {
protected:
    // Runs before any case enters a hub, so each of them starts with the elemental gift already
    // completed.
    Hub() { m_data.receiveElementalGiftCompleted(); }

    // The scene change has no transition, so two steps are enough to have the new layer on stage.
    // The returned pointer does not own the layer; hold a Ref when the layer must outlive its
    // scene.
    MapLayer* enterHub() {
        screens::go(screens::mapScene, screens::Transition::None);
        step(2);
        return MapLayer::sharedLayer();
    }

    /// The first node of that class below `node` that passes the test, or null.
    template <class T, class Test>
    static T* below(Node& node, Test test) {
        // Collects each T at any depth first and tests afterwards, so "first" means first in the
        // order in which findAllChildsByClass lists them.
        std::vector<T*> found;
        KeloUtil::findAllChildsByClass(&node, found, KeloUtil::kAnyDepth, false);
        const auto passed = std::ranges::find_if(found, [&](const T* each) { return test(*each); });
        return passed == found.end() ? nullptr : *passed;
    }

    // A button is judged by its face, since the button itself carries no frame. The node must not
    // be null, and one that is neither a button nor a sprite throws std::bad_cast. Frames are
    // compared by identity with the cache entry, not by name.
    static bool shows(Node* node, const std::string& frameName) {
        if (auto* button = dynamic_cast<Button*>(node))
            node = button->face();
        return dynamic_cast<Sprite&>(*node).frame() == FrameCache::shared().frame(frameName);
    }
};

TEST_F(Hub, AMergeOpensLocksAndLightsStars) {
    MapLayer* hub = enterHub();
    // Fetched once and read again after the merge, so the merge has to update this very node.
    Node* stage2 = nodes::find<Map>(hub, 993)->child(2);
    EXPECT_TRUE(shows(stage2, "map_btn_stage02_lock.png"));
    EXPECT_TRUE(shows(nodes::find(hub, 10005), "map_star_gray.png"));

    // Changing the data alone does not redraw the map; mergeServerDataCompleted() does. Level 5
    // opens stage 2, and the one monster lights the first star (10005) while the second (10006)
    // stays gray.
    m_data.setUserLevel(5);
    m_data.gainMonster("m13");
    hub->mergeServerDataCompleted();
    EXPECT_TRUE(shows(stage2, "map_btn_stage02.png"));
    EXPECT_TRUE(shows(nodes::find(hub, 10005), "map_star.png"));
    EXPECT_TRUE(shows(nodes::find(hub, 10006), "map_star_gray.png"));
}

TEST_F(Hub, TheCardBacksSpeakTheDevicesLanguage) {
    m_data.setUserExp(1);
    for (const auto& [language, back] :
         {std::pair{"en", "card_bg_back.png"}, {"ko", "card_bg_back_kr.png"}, {"ja", "card_bg_back_jp.png"}}) {
        // The language has to be set before the hub is entered, because the cards pick their back
        // picture when they are built.
        KeloUtil::setCurrentLanguageCode(language);
        m_data.setPushEventArray(JsonConverter::sharedConverter()->arrayFrom(
            R"([{"id": 1, "desc": {"type": "gold", "list": [{"prob": 25}, {"prob": 25}, {"prob": 25}, {"prob": 25}]}}])"));

        enterHub();
        RewardLayer* cards = first<RewardLayer>();
        ASSERT_TRUE(cards) << language;
        // Four consecutive tags, one for each entry of the event's list.
        for (int tag = 10007; tag <= 10010; ++tag)
            EXPECT_TRUE(shows(nodes::find(cards, tag), back)) << language << " " << tag;
    }
    // The code is set through a static call and not through m_data, so it is put back here instead
    // of staying at "ja" for whatever runs next.
    KeloUtil::setCurrentLanguageCode("");
}

TEST_F(Hub, TheTakenCardTurnsIntoTheMonsterThatIsGranted) {
    m_data.setUserExp(1);
    // The last entry always wins. Each entry draws its monster from a pair of its own when the cards are dealt.
    m_data.setPushEventArray(JsonConverter::sharedConverter()->arrayFrom(R"([{"id": 1, "desc": {"type": "monster",
        "list": [{"prob": 0, "monster_ids": ["m1", "m2"]}, {"prob": 0, "monster_ids": ["m3", "m4"]},
                 {"prob": 0, "monster_ids": ["m5", "m6"]}, {"prob": 100, "monster_ids": ["m7", "m8"]}]}}])"));
    enterHub();
    RewardLayer* layer = first<RewardLayer>();
    ASSERT_TRUE(layer);
    // The expectations below rely on this order matching the order of the event's entries:
    // cards[3] carries the entry that wins.
    const std::vector<RewardCard*> cards = all<RewardCard>();
    ASSERT_EQ(cards.size(), 4u);
    // A card must hold exactly one label. Otherwise the returned sentence matches no monster's
    // name and the comparison fails with a readable message.
    const auto nameOn = [](RewardCard* card) {
        std::vector<TextNode*> labels;
        KeloUtil::findAllChildsByClass(card, labels, KeloUtil::kAnyDepth, false);
        return labels.size() == 1 ? labels[0]->text() : "one label expected";
    };
    // The names are read before the draw, because drawCard() changes what the cards carry.
    std::vector<std::string> dealt;
    for (RewardCard* card : cards)
        dealt.push_back(nameOn(card));

    // Takes card 1 while entry 3 wins. The two swap contents, so the player sees the winner under
    // the chosen card, and the other cards keep theirs.
    layer->drawCard(1);
    EXPECT_EQ(nameOn(cards[1]), dealt[3]);
    EXPECT_EQ(nameOn(cards[3]), dealt[1]) << "the entry that was under the taken card takes the winner's place";
    EXPECT_EQ(nameOn(cards[0]), dealt[0]);
    // Which of m7 and m8 was dealt is random, so both are asked for. The list must hold exactly
    // one name, the one shown on the card: granting both, neither or the other one fails.
    std::vector<std::string> granted;
    for (const char* uid : {"m7", "m8"})
        if (m_data.didCollectMonster(uid))
            granted.push_back(m_data.getMonsterInfo(uid)->getName());
    EXPECT_EQ(granted, std::vector{dealt[3]});
}

TEST_F(Hub, AMovingMapTakesNoPresses) {
    MapLayer* hub = enterHub();
    Map* map = nodes::find<Map>(hub, 993);
    auto& lockedStage = dynamic_cast<Button&>(*map->child(2));
    // Drags the map 50 points to the left and keeps the finger down.
    touchDown({500, 480});
    touchMove({450, 480});
    // activate() bypasses the touch handling, so the refusal has to come from the press handler
    // noticing that the map is moving.
    lockedStage.activate();
    EXPECT_TRUE(dialogs().empty());

    // After the release the map gets two seconds to come to rest; then the same press opens its
    // dialog.
    touchUp({450, 480});
    wait(2);
    lockedStage.activate();
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(Hub, ASharedPostEarnsAStone) {
    MapLayer* hub = enterHub();
    // The failed post comes first, so a total of one stone and one dialog after both calls shows
    // that the failure brought neither.
    hub->fbPostWallCompleted(false);
    hub->fbPostWallCompleted(true);
    EXPECT_EQ(tree::getInt(m_data.getInventoryItems(), "i2001"), 1);
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(Hub, UserDetailsWithoutATokenRegisterNothingAndEndTheWait) {
    MapLayer* hub = enterHub();
    hub->showSpinner();
    // The user has an id but no access token, so there is nothing to register with.
    hub->fbUserDetailCallback(true, FacebookUser(FBUserRaw{.id = "7"}));
    // A press that gets through to the host shows that the spinner's wait is over.
    findButtons(*hub, "onGameCenter").at(0)->activate();
    EXPECT_TRUE(calls("playerRegisterToFacebook").empty());
    EXPECT_EQ(calls("showGameCenter").size(), 1u);
}

TEST_F(Hub, TheBadgeCountsTheInvitationsLeftWhenOneIsConfirmedOnReturn) {
    for (int egg = 0; egg < 3; ++egg)
        m_data.increseBreakEggCountForAchievement(); // an achievement's reward waits, so the badge shows
    MapLayer* hub = enterHub();
    Sprite* picture = below<Sprite>(
        *hub, [](const Sprite& sprite) { return sprite.frame() == FrameCache::shared().frame("map_badge.png"); });
    ASSERT_TRUE(picture);
    // The number is looked up under the picture's parent, because the two are siblings and not
    // parent and child.
    TextNode* number = below<TextNode>(*picture->getParent(), [](const TextNode&) { return true; });
    ASSERT_TRUE(number);
    ASSERT_TRUE(picture->isShown());
    ASSERT_EQ(number->text(), "1");

    AppShell app;
    const int maximum = m_data.getNumberOfInviteMaximum();
    // With none sent before, the confirmed one leaves maximum - 1 and the badge stays. With
    // maximum - 1 sent before, it leaves maximum - (maximum - 1) - 1 = 0, and picture and number
    // both hide.
    for (const auto& [sentBefore, shown] : {std::pair{0, true}, {maximum - 1, false}}) {
        tree::setInt(m_data.getUserData(), "invite_count", sentBefore);
        // The flag marks an invitation as under way. It must be set before the trip to the
        // background, since the return to the foreground is what counts it.
        UserDefaults::shared().setBool("send_invitation", true);
        app.onEnterBackground();
        app.onEnterForeground();
        step();
        EXPECT_EQ(number->text(), std::to_string(maximum - sentBefore - 1));
        EXPECT_EQ(picture->isShown(), shown) << sentBefore;
        EXPECT_EQ(number->isShown(), shown) << sentBefore;
        // Read after the return, so it already includes the reward that the label has to show.
        const std::string gold = std::to_string(m_data.getUserGold());
        EXPECT_TRUE(below<TextNode>(*first<StatusBar>(), [&](const TextNode& label) {
            return label.text() == gold;
        })) << "the status bar shows the gold that the invitation earned";
    }
}

TEST_F(Hub, TheBareSharedLayerGivesWayToARealHub) {
    enterHub();
    // The Ref keeps the old layer alive, so a new layer cannot reuse its address and make the
    // pointer comparisons below meaningless.
    const Ref<MapLayer> departed = first<MapLayer>();
    screens::go(screens::storeScene, screens::Transition::None);
    step(2);
    // With no hub on stage, sharedLayer() still returns a layer, one that belongs to no scene.
    MapLayer* bare = MapLayer::sharedLayer();
    EXPECT_NE(bare, departed.get()) << "a hub that has left is not the hub any more";
    EXPECT_FALSE(bare->isOnStage());
    bare->updateInviteCount(); // as an invitation confirmed over another screen does

    enterHub();
    ASSERT_TRUE(first<MapLayer>());
    EXPECT_NE(first<MapLayer>(), departed.get());
    // The real hub has to take over the shared place from the bare layer.
    EXPECT_EQ(MapLayer::sharedLayer(), first<MapLayer>());
}

TEST_F(Hub, AStageRowReplacesItsMonstersAndFadesTheUncollected) {
    m_data.gainMonster("m2");
    const Ref<StageListCell> row = create<StageListCell>();
    // These three must be gone after the second call; otherwise the row would hold more than 1 + 2
    // * 3 = 7 pictures.
    row->setMonsters({"m4", "m5", "m6"}, false, "");
    row->setMonsters({"m1", "m2"}, true, "m3_i.png");

    const auto& pictures = row->children(); // the head, then a frame, a monster and a pin for each
    ASSERT_EQ(pictures.size(), 7u);
    EXPECT_TRUE(shows(pictures[0], "m3_m.png"));
    EXPECT_EQ(pictures[2]->position(), (Vec2{-128, 2}));
    // Index 2 is m1, which was not collected and is dimmed to 76 of 255. Index 5 is the collected
    // m2 at full opacity.
    EXPECT_EQ(pictures[2]->opacity(), 76);
    EXPECT_EQ(pictures[5]->opacity(), 255);
}

} // namespace
