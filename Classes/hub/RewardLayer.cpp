/*
 * Runs the card game of a push event from the deal to the reward. Timelines and taps take turns: a
 * finished timeline turns the taps on, the first tap shuffles, and the second remembers a card and
 * asks the hub to claim the event. When the hub answers with drawCard, the winning entry is moved
 * to the tapped card, shown and granted, and the end of the selection timeline closes the layer.
 * The entries are changed in place, so the order of the steps in drawCard matters.
 */
#include "Classes/hub/RewardLayer.h"

#include "Classes/hub/MapLayer.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/Rolls.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "framework/KeloUtil.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelper.h"
#include "platform/services/NxGameWebLog.h"

using namespace rewardEvent;

namespace {

constexpr int kTouchPriority = -129;
// Holders and backs take one tag per card: 10003 to 10006 and 10007 to 10010.
constexpr int kShadeTag = 10000, kRaysTag = 10001, kGlowTag = 10002, kFirstHolderTag = 10003, kFirstBackTag = 10007;
// Counts up from 6, so the shade lies lowest, then glow, rays, the card at 9 and its holder at 10.
enum RevealZ { kShadeZ = 6, kGlowZ, kRaysZ, kCardZ, kHolderZ };
/// In frames of 1/30 s after the tap: the cards are gathered, then dealt one by one.
constexpr int kShuffleSoundFrames[] = {9, 96, 98, 100, 102};
/// Stands in for a picture that the server names and the game lacks.
constexpr const char* kUnknownPicture = "reward_gift.png";

void swapEntries(engine::Array* list, int a, int b) {
    // The references keep the entries alive while the list is emptied and filled again.
    std::vector<engine::Ref<engine::Object>> entries(list->begin(), list->end());
    std::swap(entries[a], entries[b]);
    list->clear();
    for (const auto& entry : entries)
        list->append(entry);
}

} // namespace

RewardLayer::~RewardLayer() {
    engine::log::debug("hub", "~RewardLayer");
}

void RewardLayer::bindLayout(engine::Bindings& b) {
    for (int i = 0; i < kCardCount; ++i)
        b.member("m_card" + std::to_string(i + 1), m_cards[i]);
}

void RewardLayer::setEventDict(engine::Dictionary* event) {
    // The layer holds its own reference, because the hub removes the event from the pending list
    // before it calls drawCard.
    m_event = event;
    m_desc = tree::getDict(event, "desc");
}

void RewardLayer::onEnterStage() {
    Layer::onEnterStage();
    // Paired with resumeBG in onExitStage.
    SoundManager::sharedManager()->pauseBG();
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // As delegate the layer hears when a timeline ends; without that the taps would never be
    // turned on.
    if (auto* timelines = engine::Timelines::of(this))
        timelines->setDelegate(this);
    setCardData(tree::getArray(m_desc, "list"));
    localizeBacks();
}

void RewardLayer::onTransitionFinished() {
    Layer::onTransitionFinished();
    // Taps stay off through this timeline, since only the end of "gift2" or "shuffle" turns them
    // on.
    engine::Timelines::playOn(this, "gift1");
}

void RewardLayer::onExitStage() {
    SoundManager::sharedManager()->resumeBG();
    setEventDict(nullptr);
    // The hub must drop its pointer here, because this is the one place that both ways of closing,
    // finish and a failed claim, pass through.
    if (auto* hub = dynamic_cast<MapLayer*>(getParent()))
        hub->forgetRewardLayer();
    Layer::onExitStage();
}

void RewardLayer::localizeBacks() {
    const std::string language = KeloUtil::getCurrentLanguageCode();
    // Only "ko" and "ja" name a back of their own. When the cache lacks the frame, the backs from
    // the layout stay.
    const std::string back = language == "ko"   ? "card_bg_back_kr.png"
                             : language == "ja" ? "card_bg_back_jp.png"
                                                : "";
    if (engine::FrameCache::shared().contains(back))
        for (int i = 0; i < kCardCount; ++i)
            nodes::showFrame(nodes::find(this, kFirstBackTag + i), back);
}

// Runs on entry and again after the draw, when the winning entry has changed places. A missing
// card or entry is passed over.
void RewardLayer::setCardData(engine::Array* list) {
    pictures::loadMonsterIcons();
    pictures::loadSheets({"ui007", "ui010"});
    const Kind kind = kindOf(m_desc).value_or(kElemental);
    for (int i = 0; i < kCardCount; ++i) {
        RewardCard* card = m_cards[i];
        engine::Dictionary* entry = tree::dictAt(list, i);
        if (!card || !entry)
            continue;
        // Pinning the monster here makes the second run and grant use the one already shown.
        const Monster* monster =
            kind == kMonster ? DataManager::sharedManager()->getMonsterInfo(pinMonster(entry)) : nullptr;
        const std::string picture = monster ? monster->getImagePath_icon() : tree::getText(entry, "image");
        card->setGrade(monster ? monster->getGrade() : "");
        // Has to come before the picture, whose scale depends on the kind.
        card->setRewardType(kind);
        card->setRewardLabel(monster ? monster->getName() : textOf(entry, "text"));
        card->setRewardImageSprite(
            engine::Sprite::fromFrame(engine::FrameCache::shared().contains(picture) ? picture : kUnknownPicture));
    }
}

void RewardLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "gift2" || name == "shuffle")
        m_tapsLive = true;
    else if (name.find("selection") != std::string::npos)
        finish();
}

void RewardLayer::touchEnded(engine::Touch& touch) {
    if (!m_tapsLive)
        return;
    // The first tap counts anywhere on the layer, and its position is not looked at.
    if (m_firstTapPending)
        return shuffle();
    for (int i = 0; i < kCardCount; ++i) {
        if (m_cards[i] && m_cards[i]->getBoundingBox().contains(touch.point())) {
            m_tappedCard = i;
            // Turned off before the claim is sent, so that a second tap cannot send another while
            // the answer is awaited.
            m_tapsLive = false;
            if (auto* hub = dynamic_cast<MapLayer*>(getParent()))
                hub->applyPushReward(tree::getInt(m_event, "id"));
            return;
        }
    }
}

void RewardLayer::shuffle() {
    engine::Timelines::playOn(this, "shuffle");
    // Taps come back when the "shuffle" timeline ends, and the next one then chooses a card.
    m_firstTapPending = m_tapsLive = false;
    for (const int frame : kShuffleSoundFrames)
        timers().once("", float(frame) / 30, [this] { playShffleSound(); });
}

void RewardLayer::playShffleSound() {
    SoundManager::sharedManager()->playFX(FX_SHUFFLE);
}

void RewardLayer::drawCard(int index) {
    engine::Array* list = tree::getArray(m_desc, "list");
    // The check comes before anything is rolled or granted, and it also stops the starting value
    // -1, which means that no card was tapped.
    if (index < 0 || index >= kCardCount || tree::count(list) < kCardCount)
        return;
    // The winner and its sound are worked out before the swap, because both go by the entry's
    // place in the list.
    const int winner = winnerFor(list, rolls::perMille());
    SoundManager::sharedManager()->playFX(fanfareFor(list, winner));
    // The tapped card has no say in the odds: if entry 2 wins and card 0 was tapped, entries 0 and
    // 2 change places and card 0 shows the prize.
    swapEntries(list, winner, index);
    setCardData(list);
    reveal(index);
    grant(tree::dictAt(list, index));
    // The pins go last, since grant still needs the one that names the monster on the card.
    for (engine::Dictionary* entry : tree::dicts(list))
        entry->remove("monster_id");
}

// Lifts the chosen card with its holder, rays and glow above the shade, and the shade above nodes
// with a lower z. Nodes that the layout lacks are skipped.
void RewardLayer::reveal(int index) {
    const std::pair<Node*, int> order[] = {{child(kFirstHolderTag + index), kHolderZ},
                                           {m_cards[index], kCardZ},
                                           {child(kRaysTag), kRaysZ},
                                           {child(kGlowTag), kGlowZ},
                                           {child(kShadeTag), kShadeZ}};
    for (const auto& [node, z] : order)
        if (node)
            node->setZOrder(z);
    // The timelines count from 1, so card 0 plays "selection1".
    engine::Timelines::playOn(this, "selection" + std::to_string(index + 1));
}

void RewardLayer::grant(engine::Dictionary* entry) {
    DataManager* data = DataManager::sharedManager();
    // The log gets the English text or the monster's id, so it does not vary with the player's
    // language; m_rewardText is what finish shows.
    std::string reported = tree::getText(entry, "text.en");
    m_rewardText = textOf(entry, "text");
    switch (kindOf(m_desc).value_or(kElemental)) {
    case kMonster:
        reported = pinMonster(entry);
        // A monster the game data lacks is not added, and the text of the entry stays.
        if (const Monster* monster = data->getMonsterInfo(reported)) {
            data->gainMonster(reported);
            m_rewardText = monster->getName();
        }
        break;
    case kGold: data->gainGold(tree::getInt(entry, "amount")); break;
    case kFood: data->gainFood(tree::getInt(entry, "amount")); break;
    case kElemental:
        if (const std::string item = tree::getText(entry, "itemId"); !item.empty())
            data->gainInventoryItem(item, 1);
        break;
    }
    // Saved before the reveal has played out, so the reward is kept even if the game is closed
    // during it.
    data->saveUserData(true);
    NxGameWebLog::sharedInstance()->log("push_reward", "event_id", std::to_string(tree::getInt(m_event, "id")),
                                        "reward", reported);
}

void RewardLayer::finish() {
    NxGameMsgBox::sharedInstance()->show(nullptr, 0, textOf(m_desc, "title"),
                                         localized("msg_reward_event", m_rewardText), localized("ok"));
    SoundManager::sharedManager()->playFX(FX_COIN);
    if (auto* hub = dynamic_cast<MapLayer*>(BaseLayer::getRunningLayer())) {
        hub->setStatusBarHidden(false);
        hub->updateStatusBar();
    }
    // Comes last because leaving the stage lets go of the event, whose title the message above
    // still needs.
    detach();
}
