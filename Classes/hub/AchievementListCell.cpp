/*
 * Fills one achievement row and pays out its reward. reload() looks the achievement up, sets the
 * icons and texts, and derives one of three states from the player's data; showState() turns that
 * state into visible parts and into m_canReceive. gainReward() relies on that flag, so a row must
 * have been loaded before it can pay.
 */
#include "Classes/hub/AchievementListCell.h"

#include "Classes/state/DataManager.h"
#include "engine/layout/Timelines.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

#include <algorithm>

namespace {

struct Goal {
    const char *type, *titleKey, *icon;
};
constexpr Goal kGoals[] = {
    {"EGG", "format_achievement_egg", "achievement_icon_egg.png"},
    {"RARE_EGG", "format_achievement_rare_egg", "achievement_icon_egg_rare.png"},
    {"MONSTER", "format_achievement_monster", "achievement_icon_monster.png"},
    {"DUNGEON", "format_achievement_dungeon", "achievement_icon_dungeon.png"},
};

// Ties a reward type to its picture and to the DataManager method that pays it, so a further type
// needs only a new row in the table below.
struct Reward {
    const char *type, *icon;
    float iconScale;
    void (DataManager::*gain)(int);
};
constexpr Reward kRewards[] = {
    {"GOLD", "achievement_icon_gold.png", 0.8f, &DataManager::gainGold},
    {"FOOD", "icon_monster_food_motion.png", 0.5f, &DataManager::gainFood},
};

/// Null for a type that this version does not know.
template <class Kind, size_t N>
const Kind* ofType(const Kind (&kinds)[N], const std::string& type) {
    // find() returns the end of the table when nothing matches, and the next line turns that into
    // null.
    const Kind* found = std::ranges::find(kinds, type, &Kind::type);
    return found == kinds + N ? nullptr : found;
}

} // namespace

void AchievementListCell::bindLayout(engine::Bindings& b) {
    b.member("m_titleLabel", m_titleLabel);
    b.member("m_pointLabel", m_pointLabel);
    b.member("m_rewardLabel", m_rewardLabel);
    b.member("m_iconImage", m_iconImage);
    b.member("m_rewardIcon", m_rewardIcon);
    b.member("m_completeImage", m_completeImage);
    b.member("m_rewardBtn", m_rewardBtn);
    b.member("m_dimmer", m_dimmer);
}

// Sets each part afresh, hiding the icon or emptying the title where the type is unknown, so a row
// used for another achievement keeps nothing from the last one.
void AchievementListCell::reload(const std::string& achievementId) {
    const DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* info = data->getAchievementInfo(achievementId);
    m_achievementId = achievementId;

    const Reward* reward = ofType(kRewards, tree::getText(info, "reward_type"));
    nodes::show(m_rewardIcon, reward);
    if (reward && m_rewardIcon) {
        m_rewardIcon->setFrameNamed(reward->icon);
        m_rewardIcon->setScale(reward->iconScale);
    }

    const Goal* goal = ofType(kGoals, tree::getText(info, "type"));
    nodes::show(m_iconImage, goal);
    if (goal)
        nodes::showFrame(m_iconImage, goal->icon);
    nodes::write(m_titleLabel, goal ? localized(goal->titleKey, tree::getInt(info, "target_value")) : "");
    nodes::write(m_rewardLabel, std::to_string(tree::getInt(info, "reward_amount")));
    nodes::write(m_pointLabel, std::to_string(tree::getInt(info, "point")));

    // Asked first, because an achievement whose reward was taken still counts as reached and would
    // otherwise be offered again.
    if (data->didReceivedAchievementReward(achievementId))
        showState(State::Received);
    else
        showState(data->isAchievementReached(info) ? State::Completed : State::InProgress);
    engine::Timelines::playOn(this, "idle");
}

// Does nothing unless the row is in the Completed state. The switch to Received at the end clears
// m_canReceive, so a second tap pays nothing.
void AchievementListCell::gainReward() {
    if (!m_canReceive)
        return;
    DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* info = data->getAchievementInfo(m_achievementId);
    data->receivedAchievementReward(m_achievementId);
    if (const Reward* reward = ofType(kRewards, tree::getText(info, "reward_type")))
        (data->*reward->gain)(tree::getInt(info, "reward_amount"));
    // Comes after both the mark and the payment, so one save holds the two together.
    data->saveUserData(true);
    SoundManager::sharedManager()->playFX(FX_COIN);
    showState(State::Received);
    engine::Timelines::playOn(this, "claim");
}

void AchievementListCell::showState(State state) {
    m_canReceive = state == State::Completed;
    nodes::show(m_completeImage, state == State::Received);
    // Completed and Received rows are both dimmed; the reward button or the completion mark then
    // tells them apart.
    nodes::show(m_dimmer, state != State::InProgress);
    nodes::show(m_rewardBtn, m_canReceive);
}
