/*
 * Sets the price of an evolution in gold, stones and copies against the player's stock, and
 * carries it out. updateLabelsAndState rewrites the labels and gathers what is lacking as bits in
 * m_state; onEvolution refreshes them and then either reports one shortage or calls evolve. An
 * accepted purchase offer is passed to the running CollectionLayer, while evolve opens the result
 * popup and books the exchange.
 */
#include "Classes/collection/EvolutionView.h"

#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/EvolutionResultView.h"
#include "Classes/collection/MonsterArt.h"
#include "Classes/collection/MonsterDetailView.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/Figures.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>

using namespace engine;
using cashItems::kStoneItemIds;
using cashItems::kStoneTiers;

namespace {

constexpr int kBuyGoldBox = 1004, kBuyStonesBox = 1005;
constexpr int kFirstStoneTag = 10000, kPriceTag = 1003, kBadgeZ = 2;
constexpr Popup kResult{.tag = Node::kNoTag, .blockerTag = 1002, .tint = Popup::kClear};

// What an evolution uses up besides gold: stones by tier, in the order of kStoneItemIds, and
// copies of the monster itself.
struct Needs {
    std::array<int, kStoneTiers> stones{};
    int copies = 0;
};

// An N monster takes five stones of the first tier, one of the second and five copies. A grade not
// listed needs neither stones nor copies, so only the gold price can hold it back.
Needs needsOf(const Monster& monster) {
    const std::string grade = monster.getGrade();
    if (grade == "N")
        return {{5, 1, 0, 0}, 5};
    if (grade == "R")
        return {{5, 5, 1, 0}, 2};
    if (grade == "L")
        return {{5, 5, 3, 1}, 2};
    return {};
}

} // namespace

void EvolutionView::bindLayout(Bindings& b) {
    b.member("m_currImage", m_currImage);
    b.member("m_evolvedImage", m_evolvedImage);
    b.member("m_labelMonsterCount", m_labelMonsterCount);
    for (int tier = 0; tier < kStoneTiers; ++tier)
        b.member(strutil::format("m_labelTier%d", tier + 1), m_labelTiers[tier]);
    b.member("m_stoneRow", m_stoneRow);
    b.member("m_evolutionBtn", m_evolutionBtn);
    b.selector("onClose", this, &EvolutionView::onClose);
    b.selector("onEvolution", this, &EvolutionView::onEvolution);
    b.selector("onElemental", this, &EvolutionView::onElemental);
}

void EvolutionView::onEnterStage() {
    Node::onEnterStage();
    initView();
}

void EvolutionView::onExitStage() {
    // The purchase handler is the collection's, which may still be waiting for an answer, so it stays.
    stopAll();
    removeAll();
    Node::onExitStage();
}

const Monster& EvolutionView::monster() const {
    return *DataManager::sharedManager()->getMonsterInfo(m_monsterId);
}

void EvolutionView::initView() {
    // The silhouette and badge frames looked up below come from these sheets, so they are loaded
    // first.
    monsterArt::loadSheets();
    const std::string evolvedId = monster().getEvolutionResult();
    m_currImage->setFile(pictures::fileOf(m_monsterId));
    if (const std::string silhouette = evolvedId + "_s.png"; FrameCache::shared().contains(silhouette))
        m_evolvedImage->setFrameNamed(silhouette);

    const auto addBadge = [this](const Monster* owner, Vec2 place) {
        if (Sprite* badge = monsterArt::badge(owner)) {
            badge->setPosition(place);
            add(badge, kBadgeZ);
        }
    };
    addBadge(&monster(), {260, 655});
    addBadge(DataManager::sharedManager()->getMonsterInfo(evolvedId), {560, 655});
    updateLabelsAndState();
    // Comes after the labels, because updateLabelsAndState decides which stones are visible and
    // count towards the middle.
    centreStones();
}

// Moves all stones by the average x of the visible ones, which brings that average to 0: stones at
// 0 and 100 end at -50 and 50. With none visible, the divisor of 1 avoids a division by zero and
// nothing moves.
void EvolutionView::centreStones() {
    float sum = 0;
    int shown = 0;
    for (const Node* stone : m_stoneRow->children()) {
        sum += stone->isVisible() ? stone->position().x : 0;
        shown += stone->isVisible();
    }
    for (Node* stone : m_stoneRow->children())
        stone->setX(stone->position().x - sum / std::max(shown, 1));
}

// Made on the first call and found again by its tag afterwards, so the text is written once and
// later calls to compare change only its colour.
Label& EvolutionView::priceLabel() {
    auto* label = dynamic_cast<Label*>(m_evolutionBtn->child(kPriceTag));
    if (!label) {
        label = create<Label>(withThousandsCommas(monster().getEvolutionPrice()),
                              PlatformHelper::sharedHelper()->fontName, 30);
        label->setPosition(m_evolutionBtn->size().center() + Vec2{100, 3});
        m_evolutionBtn->add(label, 0, kPriceTag);
    }
    return *label;
}

void EvolutionView::compare(Label& label, int held, int needed, Shortage shortage) {
    label.setColor(Color::hex(held < needed ? 0xff0000 : 0xffffff));
    if (held < needed)
        m_state |= shortage;
}

void EvolutionView::updateLabelsAndState() {
    DataManager* data = DataManager::sharedManager();
    const Needs needs = needsOf(monster());
    const auto count = [this](Label& label, int held, int needed, Shortage shortage) {
        label.setText(strutil::format("%d/%d", held, needed));
        compare(label, held, needed, shortage);
    };

    // compare only adds bits, so a shortage that has since been filled would linger without this
    // reset. The tiers share kStonesShort: one lacking tier is enough to set it.
    m_state = 0;
    compare(priceLabel(), data->getUserGold(), monster().getEvolutionPrice(), kGoldShort);
    count(*m_labelMonsterCount, data->getCollectedCount(m_monsterId), needs.copies, kCopiesShort);
    for (int tier = 0; tier < kStoneTiers; ++tier) {
        const int needed = needs.stones[tier];
        // Holding 3 of 5 shows "3/5" in red and sets the bit; 5 of 5 is enough. A tier that needs
        // 0 is hidden below.
        count(*m_labelTiers[tier], tree::getInt(data->getInventoryItems(), kStoneItemIds[tier]), needed,
              kStonesShort);
        m_labelTiers[tier]->setVisible(needed > 0);
        nodes::show(m_stoneRow->child(kFirstStoneTag + tier), needed > 0);
    }
}

void EvolutionView::offerPurchase(int box, const char* messageKey) {
    NxGameMsgBox::sharedInstance()->show(this, box, localized("notice"), localized(messageKey), localized("ok"),
                                         localized("cancel"));
}

void EvolutionView::onEvolution() {
    updateLabelsAndState(); // gold can arrive from outside while the dialog is open
    // One shortage is reported at a time, copies before gold before stones. With copies and gold
    // lacking, m_state is 4 + 2 = 6 and only the first branch runs.
    if (m_state & kCopiesShort)
        NxGameMsgBox::sharedInstance()->show(this, 0, localized("notice"),
                                             localized("msg_evolution_not_enough_monster"), localized("ok"));
    else if (m_state & kGoldShort)
        offerPurchase(kBuyGoldBox, "msg_evolution_not_enough_gold");
    else if (m_state & kStonesShort)
        onElemental();
    else
        evolve();
}

void EvolutionView::onElemental() {
    if (m_state & kStonesShort)
        offerPurchase(kBuyStonesBox, "msg_evolution_not_enough_elemental");
}

void EvolutionView::onNxGameMsgBoxResult(int tag, int button) {
    CollectionLayer* collection = CollectionLayer::running();
    if (!collection || button != 0)
        return;
    if (tag == kBuyGoldBox)
        collection->showGoldPurchaseDialog();
    else if (tag == kBuyStonesBox)
        collection->showElementalPurchaseDialog();
}

void EvolutionView::evolve() {
    // Set first, so that from here MonsterDetailView::backBtnClicked takes the back key without
    // closing this view.
    m_evolving = true;
    showResult();

    // Cost and monster change hands in one step, so that no save can hold the one without the other.
    DataManager* data = DataManager::sharedManager();
    const Needs needs = needsOf(monster());
    data->useGold(monster().getEvolutionPrice());
    for (int tier = 0; tier < kStoneTiers; ++tier)
        data->useInventoryItem(kStoneItemIds[tier], needs.stones[tier]);
    data->consumeMonster(m_monsterId, needs.copies);
    data->gainMonster(monster().getEvolutionResult());
    data->saveUserData(true);

    if (CollectionLayer* collection = CollectionLayer::running()) {
        // Only the used-up monster is refreshed here; the evolved one follows when the result view
        // closes and calls onEvolutionComplete.
        collection->updateCountLabel(m_monsterId);
        collection->hideStatusBar();
    }
    NxGameWebLog::sharedInstance()->log("evolution", "monster_id", monster().getEvolutionResult());
}

void EvolutionView::showResult() {
    auto* result = readLayoutAs<EvolutionResultView>("ui/ui_evolution2.lyti");
    if (!result)
        return;
    // The result covers the screen, so nothing under it need be drawn.
    for (const Node* covered : {getParent(), static_cast<Node*>(this)})
        for (Node* part : covered->children())
            part->setVisible(part == this);
    result->setMonsterID(m_monsterId, monster().getEvolutionResult());
    // Opened after the loop, which hides all children of this view and would hide the result too.
    kResult.open(this, result);
}

void EvolutionView::onClose() {
    // Brings back the arrow that MonsterDetailView::onEvolution hid.
    if (CollectionLayer* collection = CollectionLayer::running())
        collection->setSellArrowVisible(true);
    MonsterDetailView::kEvolution.close(getParent());
}
