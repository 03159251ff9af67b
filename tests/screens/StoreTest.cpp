/*
 * Runs the store screen against the billing host: purchases that are pending, granted, refused or
 * answered without an id, then the type sizes, the page arrows and the handler registration. Cases
 * that alter the shop or item tables edit a row, call applyGameData() and enter the store again,
 * because an open store keeps what it was built from. Billing answers arrive through a queue, so
 * pump() comes before the outcome is examined.
 */
#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "Classes/store/StoreLayer.h"
#include "Classes/widgets/Spinner.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/jni/HostClass.h"
#include "tests/support/ShippedGameFixture.h"

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

/// The store over the real billing host. A play script cannot reach the game behind the billing dialog; these can.
class Store : public ShippedGameFixture {
protected:
    Store() { enter(); }

    // Waits for the scene change to finish, so that store() finds the new layer. Calling it again
    // replaces the open store with a fresh one.
    void enter() {
        screens::go(screens::storeScene);
        wait(0.5f);
    }
    // Looks the layer up on each call, so it follows a re-entry; it throws std::bad_cast when
    // another kind of layer is running.
    static StoreLayer& store() { return dynamic_cast<StoreLayer&>(*BaseLayer::getRunningLayer()); }
    static bool spinnerShows() {
        return std::ranges::any_of(store().children(), [](Node* node) { return dynamic_cast<Spinner*>(node); });
    }
};

TEST_F(Store, ARunningPurchaseHoldsTheScreenUntilItIsGranted) {
    const int gold = m_data.getUserGold();
    store().showGoldPurchaseDialog();
    store().purchaseCashItem(cashItems::kSmallGold);
    // The first purchase is still unanswered, so this one must not reach the host.
    store().purchaseCashItem(cashItems::kLargeGold);
    EXPECT_EQ(calls("purchaseItem").size(), 1u);
    EXPECT_TRUE(spinnerShows());

    pressBack();
    EXPECT_FALSE(store().closePurchaseDialog()) << "the back key has closed it";
    // The first press closed the dialog. This one would leave the store, but the pending purchase
    // holds it.
    pressBack();
    ASSERT_FALSE(Director::shared().isChangingScene());

    answer(0);
    EXPECT_EQ(m_data.getUserGold(), gold + 10000);
    EXPECT_FALSE(spinnerShows());
    // With the purchase granted, the back key works again.
    pressBack();
    EXPECT_TRUE(Director::shared().isChangingScene());
}

// A row without a product id is bought under the empty one; an answer that names no product is not its answer.
TEST_F(Store, AnAnswerWithANullIdGrantsNotTheRowWithoutAnId) {
    row({"shop", "data", cashItems::kSmallGold})->remove("googlemarket_id");
    applyGameData();
    enter();
    const int gold = m_data.getUserGold();
    const char* const kNoId = nullptr;
    // Starts a purchase under the empty id, the one a careless conversion of null would produce.
    store().purchaseIAPItem("");
    EXPECT_EQ(calls("purchaseItem").size(), 1u);
    EXPECT_TRUE(jni::HostClass("zz/velbrook/NxGameIAP").call("NxGameIAP_PurchaseProductResult", kNoId, 1));
    pump();
    EXPECT_EQ(m_data.getUserGold(), gold);
    // The answer grants nothing, yet it still ends the wait.
    EXPECT_FALSE(spinnerShows());
}

TEST_F(Store, ARefusalEndsThePurchaseWithoutAWord) {
    EXPECT_FALSE(store().purchaseIAPItem("unlisted"));
    pump();
    EXPECT_FALSE(store().isPurchasing());
    EXPECT_FALSE(spinnerShows());
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(Store, LongPricesAndNamesTakeSmallerType) {
    // Returns 0 when no label has that text, which equals none of the expected sizes.
    const auto sizeOf = [](const std::string& text) {
        const std::vector<Label*> labels = all<Label>();
        const auto found = std::ranges::find(labels, text, &Label::text);
        return found == labels.end() ? 0.f : (*found)->fontSize();
    };
    // A price by its digits, a name by its bytes.
    for (const auto& [gold, goldSize, name, nameSize] : {std::tuple{5, 36.f, "Fourteen bytes", 28.f},
                                                         {99999, 36.f, "Fifteen bytes!!", 25.f},
                                                         {100000, 32.f, "Nineteen bytes here", 25.f},
                                                         {1000000, 28.f, "Twenty bytes, all in", 20.f},
                                                         {12345678, 24.f, "Twenty-four bytes of it!", 18.f}}) {
        tree::setInt(row({"item", "data", "i1"}), "gold", gold);
        tree::setText(row({"item", "data", "i1"}), "name", name);
        applyGameData();
        enter();
        EXPECT_EQ(sizeOf(std::to_string(gold)), goldSize) << gold;
        EXPECT_EQ(sizeOf(name), nameSize) << name;
    }
}

TEST_F(Store, TheFirstPagePointsOnwardEvenWhenItIsTheOnlyOne) {
    // An arrow blinks when it exists, is shown and has an action running on it.
    const auto blinks = [](const std::string& frameName) {
        const std::vector<Sprite*> sprites = all<Sprite>();
        const auto arrow = std::ranges::find(sprites, FrameCache::shared().frame(frameName), &Sprite::frame);
        return arrow != sprites.end() && (*arrow)->isShown() && (*arrow)->actionCount() > 0;
    };
    const std::vector<std::string> shipped = tree::texts(tree::getArray(row({"item"}), "order"));
    // For each page, whether the left and the right arrow blink.
    using Arrows = std::pair<bool, bool>;
    // A page holds twelve items, so 12, 13 and 25 items make one, two and three pages. The last
    // page has no right arrow, except when it is also the first.
    for (const auto& [items, pages] : {std::pair{12, std::vector<Arrows>{{false, true}}},
                                       {13, {{false, true}, {true, false}}},
                                       {25, {{false, true}, {true, true}, {true, false}}}}) {
        const Ref<Array> order = tree::newArray();
        // Repeats the shipped ids in a circle, so any number of items can be reached with ids that
        // exist.
        for (int i = 0; i < items; ++i)
            tree::appendText(order, shipped[i % shipped.size()]);
        tree::set(row({"item"}), "order", order);
        applyGameData();
        enter();
        for (size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) {
                // Turns one page and lets the move end before the arrows are examined.
                press("onRight");
                wait(0.4f);
            }
            EXPECT_EQ(Arrows(blinks("kit_btn_left.png"), blinks("kit_btn_right.png")), pages[page])
                << items << " items, page " << page + 1;
        }
    }
}

TEST_F(Store, TheScreenThatLeavesClearsOnlyItsOwnHandler) {
    // The fixture has already entered one store, so this replaces it. The old screen's departure
    // must not clear the handler that the new one has set.
    enter();
    EXPECT_EQ(NxGameIAP::sharedInstance()->getHandler(), &store());
    // Keeps the layer alive, so the handler has to be cleared by leaving the stage and not by
    // destruction.
    const Ref<StoreLayer> kept = &store();
    Director::shared().changeScene(create<Scene>());
    step(2);
    EXPECT_EQ(NxGameIAP::sharedInstance()->getHandler(), nullptr);
}

} // namespace
