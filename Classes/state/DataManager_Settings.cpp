/*
 * Reads the tunable values of the game from the setting table, one key per method, with no
 * caching, so a table loaded later takes effect at the next call. Where a third argument is given,
 * it is the value used when the table lacks the key; the others rely on the default of the tree
 * helper. Nothing here writes to the table or to the player's record.
 */
#include "Classes/state/DataManager.h"

// The keys are spelt as the published game data spells them.

float DataManager::getFeverIncresePerTap() const {
    return static_cast<float>(tree::getDouble(m_settingTable, "fever_increase_per_tap"));
}

float DataManager::getFeverIncresePerFastTap() const {
    return static_cast<float>(tree::getDouble(m_settingTable, "fever_increase_fast_tap"));
}

float DataManager::getFeverDecreaseOnTime() const {
    return static_cast<float>(tree::getDouble(m_settingTable, "ferver_decrease_on_time"));
}

float DataManager::getFeverDuration() const {
    return static_cast<float>(tree::getDouble(m_settingTable, "fever_duration"));
}

float DataManager::getFeverMaxValue() const {
    return static_cast<float>(tree::getDouble(m_settingTable, "fever_max_value"));
}

int DataManager::getShareReward() const {
    return tree::getInt(m_settingTable, "reward_share", 1000);
}

int DataManager::getStaminaCostPerLevel() const {
    return tree::getInt(m_settingTable, "stamina_cost_per_level");
}

// checkItemRecharged uses this both as the limit below which a recharge happens and as the count
// it sets.
int DataManager::getAmountOfDailyRecharge() const {
    return tree::getInt(m_settingTable, "refill_count_ninjastar");
}

int DataManager::getInterstitalAdCount() const {
    return tree::getInt(m_settingTable, "interstital_ad_count", 3);
}

int DataManager::getInterstitalAdUserMinLevel() const {
    return tree::getInt(m_settingTable, "interstital_ad_user_min_level", 3);
}

int DataManager::getMaxChannel() const {
    return tree::getInt(m_settingTable, "chat_max_channel", 9999);
}

int DataManager::getMaxUser() const {
    return tree::getInt(m_settingTable, "chat_max_user_in_channel", 100);
}

int DataManager::getProhibitRepeatSayingCount() const {
    return tree::getInt(m_settingTable, "chat_count_prohibit_repeat_saying", 3);
}

bool DataManager::isLocalpushEnabled() const {
    // The switch is stored as a number and is on unless the table says 0, so a missing key leaves
    // it on.
    return tree::getInt(m_settingTable, "localpush_enabled", 1) != 0;
}

bool DataManager::getIsLevel100EventEnabled() const {
    return tree::getBool(m_settingTable, "level_100_event_enabled");
}

double DataManager::messageFadeTime() const {
    return tree::getDouble(m_settingTable, "chat_force_display_system_message", 5.0);
}

std::string DataManager::getSystemMessageColor() const {
    // The colour is text with three numbers joined by dots and is returned as stored; taking it
    // apart is up to the caller.
    return tree::getText(m_settingTable, "chat_message_color_system", "255.189.32");
}

std::string DataManager::getUserMessageColor(int grade) const {
    // Grades 1 to 6 are those getUserGrade gives from level 10 on. Grade 3 reads
    // "chat_message_color_grade3", while 0 or 7 reads "chat_message_color_normal".
    const std::string kind = grade >= 1 && grade <= 6 ? "grade" + std::to_string(grade) : "normal";
    return tree::getText(m_settingTable, "chat_message_color_" + kind, "255.255.255");
}
