/*
 * Shows one collected monster and lets the player leaf through the others. Entering the stage
 * gathers m_swipeList in the grid's order and calls reload, which sets pictures, arrows, hearts
 * and buttons for m_monsterId and ends in updateLables for the texts; showNeighbour changes the id
 * and reloads. Stats and counts are read afresh from DataManager on each refresh, so a change to
 * the player's record shows after the next one.
 */
#include "Classes/collection/MonsterDetailView.h"

#include "Classes/collection/CollectionGrid.h"
#include "Classes/collection/CollectionLayer.h"
#include "Classes/collection/EvolutionView.h"
#include "Classes/collection/MonsterArt.h"
#include "Classes/state/DataManager.h"
#include "engine/core/Random.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

#include <algorithm>

namespace {

constexpr int kPreviousArrowTag = 1005, kNextArrowTag = 1006;
constexpr uint8_t kOffOpacity = 127;

} // namespace

void MonsterDetailView::bindLayout(engine::Bindings& b) {
    b.member("m_mentionLabel", m_mentionLabel);
    b.member("m_levelLabel", m_levelLabel);
    b.member("m_nameLabel", m_nameLabel);
    b.member("m_weightLabel", m_weightLabel);
    b.member("m_heightLabel", m_heightLabel);
    b.member("m_hpLabel", m_hpLabel);
    b.member("m_mpLabel", m_mpLabel);
    b.member("m_atkLabel", m_atkLabel);
    b.member("m_defLabel", m_defLabel);
    b.member("m_foodLabel", m_foodLabel);
    b.member("m_reqFoodLabel", m_reqFoodLabel);
    b.member("m_monsterImg", m_monsterImg);
    b.member("m_habitat", m_habitat);
    b.member("m_badge", m_badge);
    b.member("m_hearts", m_hearts);
    b.member("m_crown", m_crown);
    b.member("m_evolvedSeal", m_evolvedSeal);
    b.member("m_sellBtn", m_sellBtn);
    b.member("m_feedBtn", m_feedBtn);
    b.member("m_leaderBtn", m_leaderBtn);
    b.member("m_backBtn", m_backBtn);
    b.member("m_evolutionBtn", m_evolutionBtn);
    b.selector("onSell", this, &MonsterDetailView::onSell);
    b.selector("onFeed", this, &MonsterDetailView::onFeed);
    b.selector("onLeader", this, &MonsterDetailView::onLeader);
    b.selector("onBack", this, &MonsterDetailView::onBack);
    b.selector("onEvolution", this, &MonsterDetailView::onEvolution);
    b.selector("onBoard", this, &MonsterDetailView::onBoard);
    b.selector("onPrevious", this, &MonsterDetailView::swipeLeft);
    b.selector("onNext", this, &MonsterDetailView::swipeRight);
}

void MonsterDetailView::onEnterStage() {
    Node::onEnterStage();
    engine::FrameCache::shared().loadSheet("lytResources/ui002.plist");
    // Has to be complete before reload, which compares its two ends with the shown monster to set
    // the arrows.
    for (const Monster* listed : CollectionGrid::allMonsters())
        if (DataManager::sharedManager()->didCollectMonster(listed->getUid()))
            m_swipeList.push_back(listed->getUid());
    reload();
}

void MonsterDetailView::onExitStage() {
    // No answer may reach a view that has left its collection.
    if (NxGameBoard* board = NxGameBoard::sharedInstance(); board->getHandler() == this)
        board->setHandlerImpl(nullptr);
    NxGameMsgBox::sharedInstance()->withdraw(this);
    stopAll();
    removeAll();
    Node::onExitStage();
}

// The cast is unchecked, so the view must be a direct child of a CollectionLayer, and already so
// on entering the stage, since reload gets here through updateLables.
CollectionLayer& MonsterDetailView::collection() const {
    return *static_cast<CollectionLayer*>(getParent());
}

const Monster& MonsterDetailView::monster() const {
    return *DataManager::sharedManager()->getMonsterInfo(m_monsterId);
}

int MonsterDetailView::level() const {
    return DataManager::sharedManager()->getMonsterLevel(m_monsterId);
}

// Decides two things in opposite ways: at the top level feeding is switched off and evolving
// becomes possible.
bool MonsterDetailView::isAtMaxLevel() const {
    return level() >= monster().getMaxLevel();
}

void MonsterDetailView::playTimeline(const char* name) {
    engine::Timelines::playOn(this, name);
}

void MonsterDetailView::offer(engine::MenuItem& button, bool on) {
    button.setEnabled(on);
    button.setOpacity(on ? 255 : kOffOpacity);
}

void MonsterDetailView::reload() {
    const DataManager* data = DataManager::sharedManager();
    // The ends of the list have no arrow outwards, and a list of one hides both. The empty test
    // comes first because front and back need at least one element.
    child(kPreviousArrowTag)->setVisible(m_swipeList.empty() || m_swipeList.front() != m_monsterId);
    child(kNextArrowTag)->setVisible(m_swipeList.empty() || m_swipeList.back() != m_monsterId);

    const engine::Size scale = data->getScaleSize(m_monsterId, level());
    // The new pictures go in before the purge, so that those they replace are no longer used by
    // this view when it runs.
    m_monsterImg->setFile(pictures::fileOf(m_monsterId));
    m_monsterImg->setScale(scale.width, scale.height);
    showSurroundings();
    // Leafing through the whole album would otherwise keep every picture.
    engine::TextureCache::shared().purgeUnused();

    showHearts(data->getFeedCount(m_monsterId));
    // The level does not count here; onEvolution answers a tap that comes too early. A monster
    // without a further form keeps a faded button, while an evolved one has it hidden by the
    // opacity of 0, which must come after offer has set 127.
    offer(*m_evolutionBtn, !monster().isEvolved() && monster().getEvolutionResult() != "None");
    if (monster().isEvolved())
        m_evolutionBtn->setOpacity(0);
    m_evolvedSeal->setVisible(monster().isEvolved());
    updateLables();
}

void MonsterDetailView::showSurroundings() {
    m_habitat->setFile(strutil::format("lytResources/search_%s_%s_bg.png", monster().getStage(),
                                       PlatformHelper::sharedHelper()->isNight() ? "night" : "daytime"));
    const std::string badge = monsterArt::badgeFrame(&monster());
    // The same sprite serves each monster in turn, so one without a badge must clear the frame
    // left by the one before.
    m_badge->setFrame(badge.empty() ? nullptr : engine::FrameCache::shared().frame(badge));
    m_crown->setVisible(DataManager::sharedManager()->getLeaderID() == m_monsterId);
}

void MonsterDetailView::updateLables() {
    const DataManager* data = DataManager::sharedManager();
    const Monster& shown = monster();
    collection().updateStatusBar();

    m_mentionLabel->setText(PlatformHelper::sharedHelper()->isNight() ? shown.getMention_night()
                                                                      : shown.getMention_day());
    m_levelLabel->setText(strutil::format("Lv.%d", level()));
    m_nameLabel->setText(shown.getName());
    // Takes a base value to the current level and adds the unit: a result of 12 with "%dkg" reads
    // "12kg".
    const auto grown = [&](const char* pattern, int base) {
        return strutil::format(pattern, shown.statAtLevel(base, level()));
    };
    m_weightLabel->setText(grown("%dkg", shown.getWeight()));
    m_heightLabel->setText(grown("%dcm", shown.getHeight()));
    m_hpLabel->setText(grown("%d", shown.getHp()));
    m_mpLabel->setText(grown("%d", shown.getMp()));
    m_atkLabel->setText(grown("%d", shown.getAttack()));
    m_defLabel->setText(grown("%d", shown.getDefense()));
    updateFoodLabel();
    m_reqFoodLabel->setText(std::to_string(data->getAmountOfFoodForFeed(m_monsterId)));

    // The last copy is not for sale: a count of 1 turns the button off, 2 turns it on.
    offer(*m_sellBtn, data->getCollectedCount(m_monsterId) > 1);
    offer(*m_feedBtn, !isAtMaxLevel());
}

void MonsterDetailView::showNeighbour(int step) {
    const auto shown = std::ranges::find(m_swipeList, m_monsterId);
    if (!m_buttonsEnabled || child(kEvolution.tag) || shown == m_swipeList.end())
        return;
    // Signed on both sides, so stepping back from index 0 gives -1 and stops. In a list of three,
    // a step on from index 2 gives 3, which stops as well.
    const auto next = shown - m_swipeList.begin() + step;
    if (next < 0 || next >= std::ssize(m_swipeList))
        return;
    m_monsterId = m_swipeList[next];
    reload();
    playTimeline(step > 0 ? "fromRight" : "fromLeft");
}

void MonsterDetailView::poke() {
    static constexpr FX kVoices[] = {FX_MONSTER1, FX_MONSTER2, FX_MONSTER3, FX_MONSTER4};
    SoundManager::sharedManager()->playFX(kVoices[engine::random::next() % std::size(kVoices)]);
    playTimeline("hop");
}

bool MonsterDetailView::backBtnClicked() {
    auto* evolution = dynamic_cast<EvolutionView*>(child(kEvolution.tag));
    if (evolution && !evolution->isEvolving())
        evolution->onClose();
    // The view may be gone after onClose, but the pointer is only compared. While an evolution
    // runs the key is taken too, without closing anything.
    return evolution != nullptr;
}
