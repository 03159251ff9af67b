/*
 * Carries a search from the button to its find. onSearch() checks whether a walk is allowed,
 * settles its cost and saves before the animation starts, and startWalk() then hands over to
 * walkEnded(), which picks the find. Whether the walk ends in an advertisement is decided at the
 * start and kept in m_adFound, because that decides whether stamina is spent. Input stays off from
 * the start of the walk until the find gives it back.
 */
#include "Classes/explore/SearchLayer.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/OpeningHours.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/Rolls.h"
#include "Classes/state/Saturate.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameUtils.h"
#include "platform/services/NxGameWebLog.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr int kLeastRefillPrice = 10, kMostRefillPrice = 10000;
constexpr int kLeastSecondsBetweenAds = 120;

/// The scenery bobs with each stride while it grows, as if the player walked into it.
struct Stride {
    float seconds;
    engine::Vec2 offset;
};
// Each offset is measured from where the walk starts, not from the stride before. The strides take
// 1.6 seconds in all and the zoom 1.7, so the last 0.1 seconds only zoom.
constexpr Stride kStrides[] = {{0.2f, {-5, 37}},      {0.2f, {-6.5f, -40}},  {0.3f, {-21.5f, -19.5f}},
                               {0.3f, {-27, -79.5f}}, {0.3f, {-37, -54.5f}}, {0.3f, {-70, -170.5f}}};
constexpr float kWalkSeconds = 1.7f, kWalkZoom = 2, kWalkFadeSeconds = 0.3f;

// Price per level times the level, kept between 10 and 10000: 15 at level 4 costs 60, while 5 at
// level 1 costs 10. The message and the purchase both use this, so they follow the same rule.
int refillPrice() {
    const DataManager* data = DataManager::sharedManager();
    return std::clamp(saturate::multiply(data->getStaminaCostPerLevel(), data->getUserLevel()), kLeastRefillPrice,
                      kMostRefillPrice);
}

} // namespace

void SearchLayer::onSearch() {
    // The checks stop at the first that fails, so the player sees one message at most and nothing
    // is spent.
    if (!m_acceptsInput || !checkOpeningHours() || !checkStamina())
        return;
    nodes::show(m_statusBar, false);

    DataManager* data = DataManager::sharedManager();
    m_adFound = isAdBreakDue();
    // A walk that ends in an advertisement costs no stamina. Its time is stored now, and the next
    // break is measured from it.
    if (m_adFound)
        data->setLastADTime(localTimeNow());
    else
        data->useStamina(data->getStaminaForSearch());
    data->saveUserData(false);

    SoundManager::sharedManager()->playFX(FX_FOOTSTEP);
    // From here on further taps are ignored until the find calls enableTouch() or resume().
    m_acceptsInput = false;
    refreshStatus({&StatusBar::updateStaminaLabel});
    startWalk();
}

bool SearchLayer::checkOpeningHours() {
    const DataManager* data = DataManager::sharedManager();
    const auto hours = OpeningHours::ofStage(data->getStageDataForCurrentStage());
    // Dungeons, and stages without opening hours, are open at any hour.
    if (data->getIsdungeonSelected() || !hours || hours->admits(PlatformHelper::sharedHelper()->getCurrentHour()))
        return true;
    const std::string name = data->getStageName(stageKey());
    const std::string message = localized("not_open_time_exit", name, OpeningHours::hourText(hours->open),
                                          OpeningHours::hourText(hours->close), name);
    NxGameMsgBox::sharedInstance()->show(this, kClosedBox, localized("title_danger"), message, localized("ok"));
    return false;
}

bool SearchLayer::checkStamina() {
    const DataManager* data = DataManager::sharedManager();
    if (data->getUserStamina() >= data->getStaminaForSearch())
        return true;
    NxGameMsgBox::sharedInstance()->show(this, kBuyStaminaBox, localized("notice"),
                                         localized("not_enough_stamina", refillPrice()), localized("ok"),
                                         localized("cancel"));
    return false;
}

// The gold is checked again here, since the box only offered the refill. Price and refill go into
// the same save, so neither is stored without the other.
void SearchLayer::buyStamina() {
    DataManager* data = DataManager::sharedManager();
    const int price = refillPrice();
    if (data->getUserGold() < price)
        return PlatformHelper::sharedHelper()->showMessegeBox(localized("notice"), localized("not_enough_gold"));
    data->useGold(price);
    data->chargeFullStamina();
    data->saveUserData(false);
    SoundManager::sharedManager()->playFX(FX_COIN);
    refreshStatus({&StatusBar::updateGoldLabel, &StatusBar::updateStaminaLabel});
    NxGameWebLog::sharedInstance()->log("buy_stamina", "gold", std::to_string(data->getUserGold()), "user_level",
                                        std::to_string(data->getUserLevel()));
}

// Due when the finds of this visit reach a multiple of the configured count less one: a count of 5
// gives 4, so the walks after finds 4 and 8 qualify. The advertisement itself does not raise
// m_findCount, and the 120-second gap keeps the very next walk from qualifying again.
bool SearchLayer::isAdBreakDue() const {
    const DataManager* data = DataManager::sharedManager();
    const int findsToABreak = saturate::add(data->getInterstitalAdCount(), -1);
    if (data->getIsdungeonSelected() || data->getUserLevel() < data->getInterstitalAdUserMinLevel() ||
        m_findCount == 0 || findsToABreak == 0 || m_findCount % findsToABreak != 0)
        return false;
    const std::string last = data->getLastADTime();
    return last.empty() ||
           NxGameUtils::sharedInstance()->getElapsedTimeInSec(last, localTimeNow()) >= kLeastSecondsBetweenAds;
}

// Moves a copy of the background, so m_bgImage keeps its place and size for the next walk.
void SearchLayer::startWalk() {
    // An empty sprite when the picture is missing: the stamina is spent, so the walk must come to its find.
    auto* walk = engine::create<engine::Sprite>();
    walk->setFile(backgroundFile());
    if (m_bgImage) {
        walk->setPosition(m_bgImage->position());
        walk->setScale(m_bgImage->scaleX(), m_bgImage->scaleY());
    }
    add(walk, kSceneryZ);

    std::vector<act::Ptr> strides;
    for (const Stride& stride : kStrides)
        strides.push_back(act::moveTo(stride.seconds, walk->position() + stride.offset));
    // The zoom runs beside the strides, and the callback fires once the longer of the two has
    // ended.
    walk->run(act::sequence({act::spawn({act::sequence(strides), act::scaleBy(kWalkSeconds, kWalkZoom)}),
                             act::callWithNode([this](engine::Node& node) { walkEnded(&node); })}));
}

// A quest offer comes first and needs no roll. Otherwise one roll decides: with an egg chance of
// 10 and a food chance of 60, up to 10 is an egg, or an enemy in a dungeon, 11 to 70 is food, and
// anything above is experience and gold. In a stage with a collecting quest, the quest's item
// takes the place of food.
void SearchLayer::walkEnded(engine::Node* walk) {
    // Clears the flag while reading it, so the next walk starts without an advertisement.
    if (std::exchange(m_adFound, false))
        return findAd(walk);

    const DataManager* data = DataManager::sharedManager();
    const QuestManager* quests = QuestManager::sharedManager();
    const bool inStage = !data->getIsdungeonSelected();
    const std::string offer = inStage && quests->canReceiveQuest() ? quests->getRandomQuestID(stageKey()) : "";
    const int eggChance = data->getProbabilityOfFindingEgg();

    if (!offer.empty())
        showQuestAccept(offer);
    else if (const int roll = rolls::percent(); roll <= eggChance)
        return inStage ? findEgg() : findEnemy(); // the view stays where the walk ended until the screen changes
    else if (roll > saturate::add(eggChance, data->getProbabilityOfFindingFood()))
        findExpAndGold();
    else if (inStage && quests->hasItemCollectingQuest(stageKey()))
        findQuestItem();
    else
        findFood();

    // Shared by the finds that stay on this screen; the advertisement, egg and enemy finds have
    // returned before this point.
    nodes::show(m_statusBar, true);
    walk->run(act::sequence({act::fadeTo(kWalkFadeSeconds, 0), act::remove()}));
}
