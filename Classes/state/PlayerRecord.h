#pragma once

#include "Classes/state/DataTree.h"

/// The shape of the player record. Stored files and the player service depend on every key as it is spelt here.
namespace playerRecord {

inline constexpr const char* kLevel = "level";
inline constexpr const char* kExp = "exp";
inline constexpr const char* kGold = "gold";
inline constexpr const char* kFood = "food";
inline constexpr const char* kStamina = "stamina";
inline constexpr const char* kReferenceTime = "reference_time";
inline constexpr const char* kLeader = "leader";
inline constexpr const char* kCollectedMonsters = "collectedMonsters";
inline constexpr const char* kMonsterLevelInfo = "monster_level_info";
inline constexpr const char* kBoughtItems = "boughtItems";
inline constexpr const char* kEquipped = "equipped";
inline constexpr const char* kInventory = "inventory";
inline constexpr const char* kItemRechargeTime = "item_recharge_time";
inline constexpr const char* kMuted = "muted";
inline constexpr const char* kEggCount = "break_egg_count";
inline constexpr const char* kEggCountAchievement = "break_egg_count_achievement";
inline constexpr const char* kRareEggCountAchievement = "break_rare_egg_count_achievement";
inline constexpr const char* kClearedDungeons = "cleared_dungeons";
inline constexpr const char* kClearedDungeonsAchievement = "cleared_dungeons_achievement";
inline constexpr const char* kRewardedAchievement = "rewarded_achievement";
inline constexpr const char* kRewardedAchievementShare = "rewarded_achievement_share";
inline constexpr const char* kSharedMonsters = "shared_monster_list";
inline constexpr const char* kInviteCount = "invite_count";
inline constexpr const char* kFacebookReward = "recieved_facebook_reward";
inline constexpr const char* kElementalGift = "did_receive_elemetal_gift";
inline constexpr const char* kLastAdTime = "last_ad_time";
inline constexpr const char* kLastLaunched = "last_launched";
inline constexpr const char* kPlayingGame = "playing_game_data";
inline constexpr const char* kIsPlaying = "isplaying";
inline constexpr const char* kChatUser = "chat_userinfo";

inline std::string itemRemainingKey(const std::string& itemId) {
    return "item_remaining_" + itemId;
}

/// The record of a new player.
engine::Ref<engine::Dictionary> makeFresh();
/// Nothing has been earned yet. Such a record is not worth uploading.
bool isFresh(const engine::Dictionary* record);
/// Gives each key that the rules cannot do without its fresh value, where it is missing or of another type.
void repair(engine::Dictionary* record);
/// Joins the player service's copy with the device's record so that progress made on either side is kept.
engine::Ref<engine::Dictionary> merge(const engine::Dictionary* server, const engine::Dictionary* local);

} // namespace playerRecord
