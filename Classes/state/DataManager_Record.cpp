/*
 * Gives access to the single values of the player's record: level, experience, gold, food,
 * stamina, sound, dates, clear times and the game in progress. Getters read from record(), which
 * answers even before a record is loaded, and setters write through getUserData(). The plain
 * setters leave saving to the caller, whereas the mute switch, the launch date and the saved game
 * are written out at once. A game is stored by saveGameData and tested by loadGameData, which
 * deletes it when it can no longer be continued.
 */
#include "Classes/state/DataManager.h"

#include "Classes/state/PlayerRecord.h"
#include "platform/SoundManager.h"

using namespace playerRecord;

namespace {

std::string clearTimeKey(const std::string& name) {
    return "clear_time_" + name;
}

} // namespace

const engine::Dictionary* DataManager::record() const {
    return m_userData ? m_userData : m_freshRecord;
}

int DataManager::getUserLevel() const {
    return tree::getInt(record(), kLevel);
}

int DataManager::getUserExp() const {
    return tree::getInt(record(), kExp);
}

int DataManager::getUserGold() const {
    return tree::getInt(record(), kGold);
}

int DataManager::getUserFood() const {
    return tree::getInt(record(), kFood);
}

int DataManager::getUserStamina() const {
    return tree::getInt(record(), kStamina);
}

void DataManager::setUserLevel(int level) {
    tree::setInt(getUserData(), kLevel, level);
}

void DataManager::setUserExp(int exp) {
    tree::setInt(getUserData(), kExp, exp);
}

void DataManager::setUserStamina(int stamina) {
    tree::setInt(getUserData(), kStamina, stamina);
}

bool DataManager::isMuted() const {
    return tree::getInt(record(), kMuted) != 0;
}

void DataManager::toggleMute() {
    tree::setInt(getUserData(), kMuted, isMuted() ? 0 : 1);
    // The sound manager is told to toggle, not which state to take, so it matches the stored flag
    // only if the two agreed before.
    SoundManager::sharedManager()->toggleMute();
    saveUserData(false);
}

std::string DataManager::getLastADTime() const {
    return tree::getText(record(), kLastAdTime);
}

void DataManager::setLastADTime(const std::string& time) {
    tree::setText(getUserData(), kLastAdTime, time);
}

std::string DataManager::getLastLaunchedDate() const {
    return tree::getText(record(), kLastLaunched);
}

void DataManager::setLastLaunchedDate(const std::string& date) {
    tree::setText(getUserData(), kLastLaunched, date);
    saveUserData(false);
}

float DataManager::getClearTime(const std::string& name) const {
    // -1 stands for a stage without a stored time.
    return static_cast<float>(tree::getDouble(record(), clearTimeKey(name), -1));
}

void DataManager::setClearTime(const std::string& name, float seconds) {
    const float best = getClearTime(name);
    // The shortest time wins, and 0 or less counts as none: 42 is stored first, 50 is then
    // ignored, and 38 replaces it.
    if (best <= 0 || best > seconds)
        tree::setDouble(getUserData(), clearTimeKey(name), seconds);
}

bool DataManager::didClearStage(const std::string& name) const {
    return tree::getInt(record(), "cleared_" + name) != 0;
}

// The game and the flag that one is being played are set together before the save;
// isGameNotFinished needs both.
void DataManager::saveGameData(engine::Dictionary* game) {
    tree::set(getUserData(), kPlayingGame, game);
    tree::setInt(getUserData(), kIsPlaying, 1);
    saveUserData(true);
}

void DataManager::deleteGameData() {
    // An empty dictionary takes the place of the game, so a later loadGameData finds no egg in it.
    tree::set(getUserData(), kPlayingGame, tree::newDict());
    tree::setInt(getUserData(), kIsPlaying, 0);
    saveUserData(true);
}

// Reading can change the record: a game is deleted, and the record saved, if its egg is not in the
// game data, its damage is not a number or the damage has used up the egg. With 100 hit points, a
// damage of 99 is kept and 100 is dropped.
engine::Dictionary* DataManager::loadGameData() {
    engine::Dictionary* game = tree::getDict(record(), kPlayingGame);
    const std::string eggId = tree::getText(game, "egg_id");
    const engine::Object* damaged = tree::get(game, "damaged");
    // An egg that the game data gives no hit points gives way at its first blow, so until it is struck it is kept
    // like any other: dropping it would lose the egg.
    if (tree::has(m_eggTable, eggId) && tree::isNumber(damaged) &&
        (getEggHp(eggId) > tree::toInt(damaged) || tree::toInt(damaged) == 0))
        return game;
    deleteGameData();
    return nullptr;
}

bool DataManager::isGameNotFinished() {
    // Goes through loadGameData, so merely asking can delete a game that is used up.
    return loadGameData() && tree::getInt(record(), kIsPlaying) != 0;
}
