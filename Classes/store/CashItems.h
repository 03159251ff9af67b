#pragma once

#include <array>
#include <string>

/// What is sold for real money, by its key in the game data's "shop" table.
namespace cashItems {

inline constexpr const char* kSmallGold = "gold10000";
inline constexpr const char* kLargeGold = "gold100000";

inline constexpr int kStoneTiers = 4;
/// The evolution stones in the inventory, the commonest first.
inline constexpr std::array<const char*, kStoneTiers> kStoneItemIds{"i2000", "i2001", "i2002", "i2003"};

struct StonePack {
    const char* key;
    /// How many of each tier.
    std::array<int, kStoneTiers> stones;
    int gold;
};

/// One pack for each tier, then the bundle.
inline constexpr std::array<StonePack, kStoneTiers + 1> kStonePacks{{
    {"elemental_tier1", {5, 0, 0, 0}, 0},
    {"elemental_tier2", {0, 5, 0, 0}, 0},
    {"elemental_tier3", {0, 0, 1, 0}, 0},
    {"elemental_tier4", {0, 0, 0, 1}, 0},
    {"elemental_package", {5, 5, 3, 1}, 100000},
}};

/// Hands every cash item to the purchase service.
void registerProducts();
/// Between a key and the store's product id; empty when there is no such item.
std::string productIdOf(const std::string& key);
std::string keyOf(const std::string& productId);
/// The "gold" of its row.
int goldOf(const std::string& key);

/// Adds what the item holds to the player's record, without saving. False when it holds nothing.
bool grant(const std::string& key);

} // namespace cashItems
