/*
 * Loads, repairs and saves the player's record, which is stored as JSON text in a property.
 * loadUserData parses that text, or makes a fresh record when there is none, converts old
 * experience totals, installs the result and corrects negative values. loadLastestUserData goes on
 * to compare it with old record files and a given text, and keeps whichever is furthest along.
 * saveUserData first puts the chat user into the record, then writes it, and uploads it on
 * request. Access to the stored property and the installing of a loaded record happen under
 * m_saveLock.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/ChatLink.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/state/PlayerRecord.h"
#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "platform/PlayerAPIManager.h"
#include "platform/TapjoyCredit.h"
#include "platform/services/NxGameProperty.h"

#include <algorithm>
#include <filesystem>

using namespace playerRecord;

namespace {

constexpr const char* kRecordProperty = "userdata";
constexpr const char* kDamagedRecordProperty = "userdata_damaged";

/// The positions of the stored chat user.
enum ChatField { kIdentifier, kGrade, kAvatar, kChatOn, kName, kFirstBanned };

/// The record files that early versions left beside the user defaults, newest first.
std::vector<std::filesystem::path> legacyFiles() {
    // serialOf reads positions 10 to 18, a span that ends at 19 characters, so shorter names are
    // passed over.
    constexpr size_t kShortestName = 19;
    std::vector<std::filesystem::path> files;
    const auto folder = std::filesystem::path(engine::UserDefaults::shared().path()).parent_path();
    std::error_code error;
    // The error_code forms are used so that a missing or unreadable folder ends the loop instead
    // of throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with("userdata_") && name.ends_with(".dat") && name.size() >= kShortestName)
            files.push_back(entry->path());
    }
    std::ranges::sort(files, std::greater<>());
    return files;
}

// Takes nine characters from position 10: "userdata_a000000012.dat" gives 12. Reading stops at the
// first character that is not a digit, and text without leading digits gives 0.
int64_t serialOf(const std::filesystem::path& legacyFile) {
    return std::atoll(legacyFile.filename().string().substr(10, 9).c_str());
}

// Pairs compare by level first and by experience on a tie, so level 5 with 10 experience ranks
// above level 4 with 900.
std::pair<int, int> progressOf(const engine::Dictionary* record) {
    return {tree::getInt(record, kLevel), tree::getInt(record, kExp)};
}

} // namespace

// False means that the stored text could not be read and a fresh record is now in use.
bool DataManager::loadUserData() {
    std::string text;
    {
        // Held for the read alone, because the overload called below takes m_saveLock itself.
        const std::lock_guard lock(m_saveLock);
        text = NxGameProperty::sharedInstance()->getString(kRecordProperty, "");
    }
    if (loadUserData(text))
        return true;
    // Put aside before the fresh record is saved over it: someone may yet rescue it by hand.
    NxGameProperty::sharedInstance()->setString(kDamagedRecordProperty, text);
    loadUserData(std::string());
    return false;
}

// Empty text stands for "nothing stored yet" and yields a fresh record, saved at once. Text that
// cannot be parsed returns false before the held record is touched, which lets the caller put it
// aside.
bool DataManager::loadUserData(const std::string& text) {
    const auto loaded =
        text.empty() ? makeFresh() : JsonConverter::sharedConverter()->dictionaryFrom(text, nullptr);
    if (!loaded)
        return false;
    migrateTotalExp(loaded);
    {
        const std::lock_guard lock(m_saveLock);
        setUserData(loaded);
    }
    sanitizeRecord();
    if (text.empty())
        saveUserData(true);

    // Paying a credit saves. The chat has yet to read its user from this record, so it must not write one into it.
    ChatLink* chat = std::exchange(m_chat, nullptr);
    TapjoyCredit::applyPending();
    m_chat = chat;
    return true;
}

bool DataManager::loadLastestUserData(const std::string& text) {
    const JsonConverter* converter = JsonConverter::sharedConverter();
    const std::vector<std::filesystem::path> files = legacyFiles();
    m_legacyFileCounter = 0;
    // A damaged record counts as level 0 with no experience, so a candidate with any progress
    // beats the fresh one that replaced it.
    std::pair<int, int> best = loadUserData() ? progressOf(record()) : std::pair(0, 0);

    const auto consider = [&](engine::Dictionary* candidate) {
        const bool isRecord =
            tree::isNumber(tree::get(candidate, kLevel)) && tree::isNumber(tree::get(candidate, kExp));
        // A tie keeps the earlier one: the loaded record goes before the files, and newer files
        // before older ones.
        if (isRecord && progressOf(candidate) > best) {
            best = progressOf(candidate);
            setUserData(candidate);
        }
    };
    for (const std::filesystem::path& file : files) {
        m_legacyFileCounter = std::max(m_legacyFileCounter, serialOf(file));
        consider(converter->dictionaryFrom(engine::files::read(std::filesystem::absolute(file)).value_or("")));
    }
    const auto given = converter->dictionaryFrom(text);
    // Has to come before the comparison: an early record says level 0, so progressOf would rank it
    // below nearly everything.
    migrateTotalExp(given);
    consider(given);

    // Ends one above the highest serial found: files 12 and 15 give 16, and no files give 1.
    ++m_legacyFileCounter;
    // Needed again although loadUserData has done it, since a candidate may have replaced the
    // record since then.
    sanitizeRecord();
    return getUserData() != nullptr;
}

/// Early versions kept no level: they wrote 0, and the experience as a total.
void DataManager::migrateTotalExp(engine::Dictionary* record) const {
    // The default of 1 matters: a record without a level is left alone, and only a stored 0 marks
    // the experience as a total.
    if (tree::getInt(record, kLevel, 1) != 0)
        return;
    const auto [level, exp] = getLevelAndExpByTotalExp(tree::getInt(record, kExp));
    tree::setInt(record, kLevel, level);
    tree::setInt(record, kExp, exp);
}

void DataManager::sanitizeRecord() {
    for (const char* key : {kLevel, kExp, kGold})
        if (tree::getInt(getUserData(), key) < 0)
            tree::setInt(getUserData(), key, 0);
}

void DataManager::setUserData(engine::Dictionary* record) {
    repair(record);
    m_userData = record;
}

void DataManager::saveUserData(bool upload) {
    if (!m_userData)
        return; // there may well be a stored record that has not been loaded yet
    // Comes before the text is made, so that the chat user is part of the same save.
    saveChatData();
    {
        // Covers both the conversion and the write, so that two saves cannot interleave and leave
        // the older text in place.
        const std::lock_guard lock(m_saveLock);
        const std::string text = JsonConverter::sharedConverter()->strFrom(getUserData());
        NxGameProperty::sharedInstance()->setString(kRecordProperty, text);
    }
    // A record that isFresh recognises stays on the device even when an upload is asked for.
    if (upload && PlayerAPIManager::sharedManager()->isLoggedIn() && !isFresh(getUserData()))
        PlayerAPIManager::sharedManager()->saveUserMeta(getUserData());
}

void DataManager::saveChatData() {
    // Without a chat, a chat user already stored is kept; a default one is written only when the
    // record has none.
    if (!m_chat && tree::getArray(getUserData(), kChatUser))
        return;
    const UserInfo user = m_chat ? m_chat->localUser() : UserInfo();
    const auto fields = tree::newArray();
    // The order of writing must match ChatField: three numbers at 0 to 2, the chat switch at 3,
    // the name at 4 and the banned users from 5 on.
    for (int number : {user.identifier, user.grade, user.avatar})
        tree::appendInt(fields, number);
    tree::appendBool(fields, user.chatOn);
    tree::appendText(fields, user.name);
    for (int banned : user.banned)
        tree::appendInt(fields, banned);
    tree::set(getUserData(), kChatUser, fields);
}

// A field that is missing keeps the value the caller passed in, and with no stored list the user
// is left untouched and false is returned.
bool DataManager::LoadChatUserInfo(UserInfo& user) const {
    const engine::Array* fields = tree::getArray(getUserData(), kChatUser);
    if (!fields)
        return false;
    user.identifier = tree::intAt(fields, kIdentifier, user.identifier);
    user.grade = tree::intAt(fields, kGrade, user.grade);
    user.avatar = tree::intAt(fields, kAvatar, user.avatar);
    user.chatOn = tree::toBool(tree::at(fields, kChatOn), user.chatOn);
    user.name = tree::toText(tree::at(fields, kName), user.name);
    // The banned users take up the rest of the list: with 7 fields they are at positions 5 and 6.
    for (int i = kFirstBanned; i < tree::count(fields); ++i)
        if (tree::isNumber(tree::at(fields, i)))
            user.banned.insert(tree::intAt(fields, i));
    return true;
}
