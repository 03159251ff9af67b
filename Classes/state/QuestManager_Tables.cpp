/*
 * Answers questions about a quest from the game tables, not from the received records.
 * getQuestInfo finds the row for an id and the getters read single fields of it, so an unknown id
 * gives 0 or the empty text. The title and the text both depend on isEggTarget, which decides
 * whether the target is looked up as an item.
 */
#include "Classes/state/QuestManager.h"

#include "Classes/state/DataManager.h"
#include "platform/PlatformHelper.h"

namespace {

std::string stageNameOf(const engine::Dictionary* quest) {
    return DataManager::sharedManager()->getStageName(tree::getText(quest, "stage"));
}

std::string itemName(const std::string& id) {
    const Item* item = DataManager::sharedManager()->getItemInfo(id);
    return item ? item->getName() : std::string();
}

} // namespace

void QuestManager::setQuestInfoDict(engine::Dictionary* table) {
    m_questTable = table;
}

void QuestManager::setQuestMentionDict(engine::Dictionary* table) {
    m_mentionTable = table;
}

bool QuestManager::isEggTarget(const std::string& target) {
    // A plain substring test, so an item id that contained "egg" would count as an egg and drop
    // out of the item quests.
    return target.find("egg") != std::string::npos;
}

engine::Dictionary* QuestManager::getQuestInfo(const std::string& id) const {
    for (const std::string& stageKey : tree::keys(m_questTable)) {
        const engine::Dictionary* group = tree::getDict(m_questTable, stageKey);
        // Only ids listed in a group's "order" are found; a row present in "data" alone is not.
        // The first group that lists the id decides, even if it has no row for it.
        if (tree::containsText(tree::getArray(group, "order"), id))
            return tree::getDict(tree::getDict(group, "data"), id);
    }
    return nullptr;
}

std::string QuestManager::getTargetID(const std::string& id) const {
    return tree::getText(getQuestInfo(id), "target");
}

int QuestManager::getRequiredAmount(const std::string& id) const {
    return tree::getInt(getQuestInfo(id), "amount");
}

std::string QuestManager::getMonsterID(const std::string& id) const {
    return tree::getText(getQuestInfo(id), "monster");
}

std::string QuestManager::getQuestTitle(const std::string& id) const {
    const engine::Dictionary* quest = getQuestInfo(id);
    if (!quest)
        return {};
    const std::string target = getTargetID(id);
    const bool isRare = target.find("rare") != std::string::npos;
    // "rare" matters only for egg targets; an item is named in the title by its own name.
    const std::string task = isEggTarget(target) ? localized(isRare ? "title_quest_rare_egg" : "title_quest_egg")
                                                 : localized("title_quest_item", itemName(target));
    return localized("format_quest_stage", stageNameOf(quest)) + "\n" + task;
}

std::string QuestManager::getQuestText(const std::string& id) const {
    const std::string target = getTargetID(id);
    const std::string mention = tree::getLocalized(tree::getDict(m_mentionTable, id), "mention");
    const std::string subject = isEggTarget(target) ? stageNameOf(getQuestInfo(id)) : itemName(target);
    // The mention receives the subject first and the amount second, so its placeholders must
    // follow that order. For an egg quest the subject is the stage, for others the item.
    return strutil::format(mention, subject, getRequiredAmount(id));
}
