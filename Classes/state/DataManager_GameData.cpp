/*
 * Loads the game data from JSON text and answers lookups in it. `parseGameDataFromJSON` validates
 * the text, splits it into tables, passes the quest sections to `QuestManager` and then builds the
 * monster, dungeon monster, item and shop dictionaries from the new tables. The getters read those
 * tables and dictionaries and change nothing. A new load replaces them, so pointers from the
 * getters should not be kept across one.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/JsonConverter.h"
#include "Classes/state/QuestManager.h"
#include "Classes/state/Rolls.h"
#include "framework/StringUtil.h"

#include <json/json.h>

namespace {

/// The "scale" percentages are relative to this size of a monster's picture.
constexpr float kPictureScale = 1.197f;

// Only the verdict is used; the parsed value is dropped and the converter reads the text again.
// Without the catch, text nested too deeply would throw out of `parseGameDataFromJSON` instead of
// making it return false.
bool passesSyntaxCheck(const std::string& text) {
    try {
        Json::Value root;
        return Json::Reader().parse(text, root);
    } catch (const Json::Exception&) { // how jsoncpp reports nesting that is too deep
        return false;
    }
}

// Makes one record per row under the row's own key. A value that is not a dictionary gets no
// record, and a missing table gives an empty dictionary, so lookups find nothing and counts are 0.
template <class RecordType>
engine::Ref<engine::Dictionary> makeRecords(const engine::Dictionary* table) {
    auto records = tree::newDict();
    const engine::Dictionary* rows = tree::getDict(table, "data");
    for (const std::string& key : tree::keys(rows))
        if (engine::Dictionary* row = tree::getDict(rows, key))
            tree::set(records, key, engine::make<RecordType>(row));
    return records;
}

} // namespace

bool DataManager::parseGameDataFromJSON(const std::string& text) {
    if (!passesSyntaxCheck(text))
        return false;
    // The syntax check is the more lenient of the two: it lets comments and other roots through.
    const Table root = JsonConverter::sharedConverter()->dictionaryFrom(text, nullptr);
    if (!root)
        return false;

    // The members these are assigned to hold references of their own, so the sections outlive
    // `root`.
    const auto section = [&root](const char* key) { return tree::getDict(root, key); };
    // Members change from here on, so a check that can reject the text has to come before this
    // line.
    m_levelTable = tree::getArray(root, "level");
    m_monsterTable = section("monster");
    m_dungeonMonsterTable = section("dungeonmonster");
    m_stageTable = section("stage");
    m_dungeonTable = section("dungeon");
    m_eggTable = section("egg");
    m_itemTable = section("item");
    m_shopTable = section("shop");
    m_localpushTable = section("localpush");
    m_settingTable = section("setting");
    m_achievementTable = section("achievement");
    // An absent quest section leaves the quest manager as it was, whereas an absent table above
    // becomes null.
    if (engine::Dictionary* quests = section("questdata"))
        QuestManager::sharedManager()->setQuestInfoDict(quests);
    if (engine::Dictionary* mentions = section("questmention"))
        QuestManager::sharedManager()->setQuestMentionDict(mentions);

    // The dictionaries are built from the tables just assigned, so these calls have to follow the
    // assignments.
    setupMonsterInfoDict(m_monsterTable);
    setupDungeonMonsterInfoDict(m_dungeonMonsterTable);
    setupItemInfoDict(m_itemTable);
    setupCashInfoDict(m_shopTable);
    m_gameDataLoaded = true;
    return true;
}

void DataManager::setupMonsterInfoDict(const engine::Dictionary* monsterTable) {
    // The map holds plain pointers to the records of the dictionary, so it is emptied before that
    // dictionary is replaced.
    m_monsterHashMap.clear();
    m_monsterInfoDict = makeRecords<Monster>(monsterTable);
    // Reads the new dictionary back through `getMonsterInfo`, so it must already be in place. If
    // two uids share a hash, `emplace` keeps the first and the second cannot be found by hash.
    for (const std::string& uid : tree::keys(m_monsterInfoDict))
        m_monsterHashMap.emplace(StringUtil::GetHashCode(uid), getMonsterInfo(uid));
}

void DataManager::setupDungeonMonsterInfoDict(const engine::Dictionary* dungeonMonsterTable) {
    m_dungeonMonsterInfoDict = makeRecords<DungeonMonster>(dungeonMonsterTable);
}

void DataManager::setupItemInfoDict(const engine::Dictionary* itemTable) {
    m_itemInfoDict = makeRecords<Item>(itemTable);
}

void DataManager::setupCashInfoDict(const engine::Dictionary* shopTable) {
    m_cashInfoDict = tree::newDict();
    // Only products listed in the order are taken, so a row outside it is unknown to
    // `getCashItemInfo`.
    for (const std::string& id : tree::texts(tree::getArray(shopTable, "order")))
        if (engine::Dictionary* row = tree::getDict(tree::getDict(shopTable, "data"), id))
            tree::set(m_cashInfoDict, id, row);
}

engine::Array* DataManager::orderOf(const Table& table) {
    return tree::getArray(table, "order");
}

engine::Dictionary* DataManager::rowOf(const Table& table, const std::string& key) {
    return tree::getDict(tree::getDict(table, "data"), key);
}

Monster* DataManager::getMonsterInfo(const std::string& uid) const {
    // The cast holds because `makeRecords<Monster>` alone fills this dictionary; the other record
    // getters rely on the same rule.
    return static_cast<Monster*>(tree::get(m_monsterInfoDict, uid));
}

Monster* DataManager::getMonsterByUid(uint32_t hash) const {
    const auto found = m_monsterHashMap.find(hash);
    return found == m_monsterHashMap.end() ? nullptr : found->second;
}

DungeonMonster* DataManager::getDungeonMonsterInfo(const std::string& uid) const {
    return static_cast<DungeonMonster*>(tree::get(m_dungeonMonsterInfoDict, uid));
}

Item* DataManager::getItemInfo(const std::string& id) const {
    return static_cast<Item*>(tree::get(m_itemInfoDict, id));
}

int DataManager::getNumberOfTotalMonster() const {
    // Counts the records made, which can differ from the length of the order list.
    return tree::count(m_monsterInfoDict);
}

int DataManager::getNumberOfTotalItem() const {
    return tree::count(m_itemInfoDict);
}

engine::Array* DataManager::getMonsterOrder() const {
    return orderOf(m_monsterTable);
}

engine::Array* DataManager::getItemOrder() const {
    return orderOf(m_itemTable);
}

engine::Dictionary* DataManager::getCashItemInfo(const std::string& productId) const {
    return tree::getDict(m_cashInfoDict, productId);
}

std::string DataManager::getCashItemPrice(const std::string& productId) const {
    return tree::getText(getCashItemInfo(productId), "googlemarket_price");
}

int DataManager::getEggHp(const std::string& eggId) const {
    // Eggs are looked up directly by id. This table has no "data" half, so `rowOf` would not find
    // them.
    return tree::getIntOrDigits(tree::getDict(m_eggTable, eggId), "hp");
}

std::string DataManager::getRandomMonsterFromEgg(const std::string& eggId) const {
    return rolls::drawMonster(tree::getArray(tree::getDict(m_eggTable, eggId), "monsters"));
}

engine::Size DataManager::getScaleSize(const std::string& uid, int level) const {
    const Monster* monster = getMonsterInfo(uid);
    // Level 1 uses entry 0. Level 0, an unknown monster or a level without an entry gives the
    // plain size 1 by 1, to which the picture scale is not applied.
    const engine::Dictionary* entry =
        monster && level > 0 ? tree::dictAt(monster->getScaleFactor(), level - 1) : nullptr;
    if (!entry)
        return {1, 1};
    const auto scale = [entry](const char* key) {
        // A percentage of 50 gives 0.5985, and a missing one counts as 100 and gives 1.197.
        return static_cast<float>(tree::getInt(entry, key, 100) / 100.0 * kPictureScale);
    };
    return {scale("w"), scale("h")};
}

std::string DataManager::getLocalpushMessage() const {
    return getLocalpushMessage(rolls::pick(tree::texts(orderOf(m_localpushTable))));
}

std::string DataManager::getLocalpushMessage(const std::string& id) const {
    constexpr std::string_view kPlaceholder = "leader";
    const engine::Dictionary* row = rowOf(m_localpushTable, id);
    const Monster* leader = getMonsterInfo(getLeaderID());
    // With no leader, or one the game data does not know, the message's own default monster lends
    // its name.
    if (!leader)
        leader = getMonsterInfo(tree::getText(row, "default_leader_uid"));

    std::string message = tree::getLocalized(row, "msg");
    // Only the first "leader" is replaced, also inside a longer word: "leaders" becomes the name
    // followed by an s. Without any monster the word stays in the message.
    if (const size_t place = message.find(kPlaceholder); leader && place != std::string::npos)
        message.replace(place, kPlaceholder.size(), leader->getName());
    return message;
}
