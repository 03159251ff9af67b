/*
 * Keeps the on-screen quest list in step with QuestManager and runs the popups that offer and
 * reward quests. m_shownQuests holds the order of the list, and a quest's index there decides the
 * height of its entry. m_rewardQueue holds the finished quests, whose popups appear one after
 * another. While a popup is open the buttons are hidden and input stays off, so each way out of a
 * popup must end in resume() or in the next popup.
 */
#include "Classes/explore/SearchLayer.h"

#include "Classes/explore/QuestList.h"
#include "Classes/state/DataManager.h"
#include "Classes/state/QuestManager.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "platform/Nodes.h"
#include "platform/SoundManager.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr engine::Vec2 kFirstEntry{158, 753 - _ADDITIONAL_UI_HEIGHT};
constexpr float kEntryStep = 88, kEntryStagger = 0.3f, kEntrySlideSeconds = 0.2f;

bool exists(const std::string& id) {
    return QuestManager::sharedManager()->getQuestInfo(id) != nullptr;
}

/// Null when the layout cannot be read.
template <class T>
T* readPopup(const char* layout, SearchLayer* delegate, const std::string& id) {
    auto* popup = engine::readLayoutAs<T>(layout);
    if (popup) {
        popup->setDelegate(delegate);
        popup->setQuestID(id);
    }
    return popup;
}

} // namespace

// A single quest is appended below the last entry and recorded only if its entry could be built.
// An empty id takes the running quests from QuestManager and reveals them one by one: slot 2
// appears after 0.6 seconds.
void SearchLayer::addNewQuestList(const std::string& id) {
    if (!id.empty()) {
        if (QuestList* entry = addEntry(id, m_shownQuests.size())) {
            entry->showAppearAnimation();
            m_shownQuests.push_back(id);
        }
        return;
    }
    m_shownQuests = QuestManager::sharedManager()->getProcessingQuests();
    for (size_t slot = 0; slot < m_shownQuests.size(); ++slot) {
        if (QuestList* entry = addEntry(m_shownQuests[slot], slot)) {
            entry->setVisible(false);
            entry->run(act::sequence({act::delay(kEntryStagger * float(slot)), act::show(),
                                      act::call([entry] { entry->showAppearAnimation(); })}));
        }
    }
}

QuestList* SearchLayer::addEntry(const std::string& id, size_t slot) {
    auto* entry = exists(id) ? engine::readLayoutAs<QuestList>("ui/ui_quest_list.lyti") : nullptr;
    if (entry) {
        // Each slot lies 88 units below the one before, so slot 2 is 176 below the first entry.
        entry->setPosition({kFirstEntry.x, kFirstEntry.y - kEntryStep * float(slot)});
        entry->setQuestID(id);
        add(entry, kSceneryZ);
    }
    return entry;
}

// Searches the layer's children, so the result is a snapshot: a caller may start animations that
// remove entries without disturbing its own loop.
std::vector<QuestList*> SearchLayer::entries(const std::string& id) const {
    std::vector<QuestList*> found;
    for (engine::Node* node : children())
        if (auto* entry = dynamic_cast<QuestList*>(node); entry && (id.empty() || entry->getQuestID() == id))
            found.push_back(entry);
    return found;
}

// The quest's entry disappears and those below move up one step: with a, b and c shown, removing b
// leaves a in place and raises c by 88. Pass an id that is not a reference into either vector,
// because the erasing at the end would change it midway.
void SearchLayer::removeRewardedQuestList(const std::string& id) {
    bool isBelow = false;
    for (const std::string& shown : m_shownQuests) {
        for (QuestList* entry : entries(shown)) {
            if (shown == id)
                entry->showDisappearAnimation();
            else if (isBelow)
                entry->run(act::moveBy(kEntrySlideSeconds, {0, kEntryStep}));
        }
        // Set after the entries were handled, so the removed quest does not count as lying below
        // itself.
        isBelow = isBelow || shown == id;
    }
    std::erase(m_rewardQueue, id);
    std::erase(m_shownQuests, id);
}

// Midnight may pass while the screen is open, and the next write then ends every quest whose reward is not waiting.
void SearchLayer::removeEndedEntries() {
    const auto running = QuestManager::sharedManager()->getProcessingQuests();
    // Loops over a copy, because each removal erases from m_shownQuests.
    for (const std::string& id : std::vector(m_shownQuests))
        if (std::ranges::find(running, id) == running.end())
            removeRewardedQuestList(id);
}

void SearchLayer::updateQuestProgress() {
    for (QuestList* entry : entries())
        entry->updateProgress();
    removeEndedEntries();
}

// Input is already off when a walk leads here. If the popup cannot be read, resume() must run, or
// the player could not search or go back any more.
void SearchLayer::showQuestAccept(const std::string& id) {
    if (id.empty())
        return;
    auto* popup = readPopup<QuestAcceptNode>("ui/ui_quest_accept.lyti", this, id);
    if (!popup)
        return resume();
    showButtons(false);
    nodes::show(child(kTutorialArrowTag), false);
    add(popup, kPopupZ);
}

void SearchLayer::onAccept(std::string id) {
    QuestManager::sharedManager()->startQuest(id);
    // Runs before the new entry is added, so that its slot counts running quests only. With three
    // shown and one of them ended, the new entry goes to slot 2, not 3.
    removeEndedEntries();
    addNewQuestList(id);
    nodes::show(child(kTutorialArrowTag), true);
    resume();
}

void SearchLayer::onCancel(std::string /*id*/) {
    nodes::show(child(kTutorialArrowTag), false);
    resume();
}

// Replaces the whole queue but opens only the first popup; onReward() works through the others.
void SearchLayer::checkExistRewardableQuest() {
    m_rewardQueue = QuestManager::sharedManager()->getRewardableQuests();
    if (!m_rewardQueue.empty())
        showQuestReward(m_rewardQueue.front());
}

void SearchLayer::showQuestReward(const std::string& id) {
    auto* popup = exists(id) ? readPopup<QuestRewardNode>("ui/ui_quest_reward.lyti", this, id) : nullptr;
    if (!popup)
        return resume();
    showButtons(false);
    add(popup, kPopupZ);
}

// Pays the front of the queue, whichever id the popup reports. removeRewardedQuestList() also
// drops the quest from the queue, and that is what moves on to the next popup or, at the end, to
// resume().
void SearchLayer::onReward(std::string /*id*/) {
    SoundManager::sharedManager()->playFX(FX_COIN);
    if (!m_rewardQueue.empty()) {
        // Must be a copy: the removal below erases this very element from the queue.
        const std::string quest = m_rewardQueue.front();
        // Read before the reward is paid, because the reward itself may raise the level.
        const int levelBefore = DataManager::sharedManager()->getUserLevel();
        QuestManager::sharedManager()->gainReward(quest);
        refreshStatus({&StatusBar::updateAllLables});
        removeRewardedQuestList(quest);
        removeEndedEntries();
        addLayout("effect/effect_quest_paid.lyti", kCentre);
        if (DataManager::sharedManager()->getUserLevel() > levelBefore)
            showLevelupEffect();
    }
    if (m_rewardQueue.empty())
        resume();
    else
        showQuestReward(m_rewardQueue.front());
}

void SearchLayer::touchesBegan(const engine::Touches& /*touches*/) {
    for (engine::Node* node : children())
        if (auto* popup = dynamic_cast<QuestPopup*>(node))
            popup->skip();
}

void SearchLayer::showButtons(bool shown) {
    nodes::show(m_searchBtn, shown);
    nodes::show(m_backBtn, shown);
}

void SearchLayer::resume() {
    showButtons(true);
    enableTouch();
}
