/*
 * Holds the game data and the texts that the state fixture loads before each test. The tables
 * refer to each other by id and the "order" lists fix the sequence, so tests rely on positions as
 * well as on values: a second roll of 1 picks "crack" because it follows "pick". Changing a number
 * moves expected results elsewhere; "pick" pays 12 experience against the first level's 10, which
 * tests expect as level 2 with 2 left. Some entries are incomplete or of the wrong shape, such as
 * the monster "broken", which is just a number, or the shop's "gone", which has no row.
 */
#pragma once

/// A game small enough to hold in one's head: three levels, one stage, four dungeons.
inline constexpr const char* kSmallGameData = R"({
"level": [{"exp_next": 10, "stamina": 10}, {"exp_next": 20, "stamina": 12}, {"exp_next": 30, "stamina": 14}],
"monster": {"order": ["m1", "m2", "giant"], "food": [3, 7, 9], "data": {
    "m1": {"uid": "m1", "name": "Sprout", "name.ko": "새싹", "name.ja": "", "hp": 100, "attack": 10, "defense": 5,
           "grow_mul": 110, "max_lev": 3, "sell_price": 40, "scale": [{"w": 100, "h": 50}, {"w": 200, "h": 200}]},
    "m2": {"uid": "m2", "name": "Bun", "hp": 30, "attack": 4, "defense": 1, "grow_mul": 100, "max_lev": 3},
    "giant": {"uid": "giant", "hp": 2000000000, "attack": 2147483647, "grow_mul": 200},
    "broken": 7}},
"dungeonmonster": {"data": {
    "rat": {"uid": "rat", "hp": 60, "reward_monsters": [{"prob": 100, "uid": "m1"}, 5, {"prob": 50, "uid": "m2"}]}}},
"stage": {"order": ["stage1", "stage2"], "data": {
    "stage1": {"name": "Meadow", "spend_stamina": 1, "reward_gold": 5, "reward_exp": 2, "reward_food": 3,
               "open_time": "090000", "close_time": 183000,
               "probs": [3, {"prob": 99}, {"type": "food", "prob": 20}, {"type": "quest", "prob": 25},
                         {"type": "EGG", "prob": 40, "rare_prob": 6, "egg_id": "egg1", "rare_egg_id": "egg1_rare"}]},
    "stage2": {"name": "Wood", "open_time": "090000"}}},
"dungeon": {"order": ["dungeon1", "dungeon2", "dungeon3", "dungeon4"], "data": {
    "dungeon1": {"uid": "dungeon1", "name": "Cellar", "difficulty": 39, "min_lev": 2, "spend_stamina": 4,
                 "enemy": ["rat", "bat"], "boss": "mole", "probs": [{"type": "enemy", "prob": 70}],
                 "open_time": {"open": 0, "close": 24}, "open_week": [0, 1, 2, 3, 4, 5, 6]},
    "dungeon2": {"uid": "dungeon2", "name": "Hollow", "name.ko": "동굴", "difficulty": 40, "min_lev": 2,
                 "enemy": [], "boss": "mole", "open_time": {"open": 9, "close": 18}, "open_week": [3]},
    "dungeon3": {"uid": "dungeon3", "name": "Wreck", "difficulty": 50, "min_lev": 3,
                 "open_time": {"open": 0, "close": 24}, "open_week": [3, 4]},
    "dungeon4": {"uid": "dungeon4", "min_lev": 2, "open_time": {"open": 0, "close": 24}, "open_week": [3, 4]}}},
"egg": {"egg1": {"hp": "1500", "monsters": [{"prob": 600, "uid": "m1"}, {"prob": 300, "uid": "m2"}]},
        "egg1_rare": {"hp": " 15abc"}},
"item": {"order": ["i1", "i2"], "data": {
    "i1": {"uid": "i1", "category": "mace"}, "i2": {"uid": "i2", "category": "bow", "gold": 300},
    "clover": {"uid": "clover", "name": "Clover"}}},
"shop": {"order": ["pack", "gone"], "data": {"pack": {"googlemarket_price": "$1"}, "unlisted": {}}},
"localpush": {"order": ["lp1", "lp2"], "data": {
    "lp1": {"msg": "Hello"}, "lp2": {"msg": "leader, the leader, waits", "default_leader_uid": "m2"}}},
"setting": {"fever_duration": 7.5, "refill_count_ninjastar": 5, "localpush_enabled": 0, "chat_max_channel": "many",
            "chat_message_color_grade3": "1.2.3", "chat_message_color_normal": "4.5.6",
            "recommend_reward_step_gold": 100, "recommend_reward_last_gold": 1000, "recommend_count": 2},
"achievement": {"order": ["eggs", "rare", "kinds", "delve", "odd", "rowless"], "data": {
    "eggs": {"type": "EGG", "target_value": 2, "point": 1, "playservice_achivement_id": "s-eggs"},
    "rare": {"type": "RARE_EGG", "target_value": 1, "point": 2},
    "kinds": {"type": "MONSTER", "target_value": 2, "point": 4, "playservice_achivement_id": "s-kinds"},
    "delve": {"type": "DUNGEON", "target_value": 3, "point": 8, "playservice_achivement_id": "s-delve"},
    "odd": {"type": "OTHER", "target_value": 0, "point": 16}}},
"questdata": {
    "stage1": {"order": ["pick", "crack", "rare"], "data": {
        "pick": {"target": "clover", "amount": 2, "stage": "stage1", "timeout": 600, "reward_gold": 50,
                 "reward_exp": 12},
        "crack": {"target": "egg1", "amount": 1, "stage": "stage1", "timeout": 600},
        "rare": {"target": "egg1_rare", "amount": 3, "stage": "stage1", "timeout": 900}}},
    "stage2": {"order": ["far", "sure"], "data": {
        "far": {"target": "clover", "amount": 3, "stage": "stage2", "timeout": 600},
        "sure": {"target": "nothing", "amount": 1, "stage": "stage2", "timeout": 600, "always_appear": true}}}},
"questmention": {"pick": {"mention": "Bring %s x%d", "mention.ko": "%s %d개"}, "crack": {"mention": "In %s, %d"},
                 "rare": {"mention": "%d %s %s %n"}}
})";

// One row per line, the key and its text separated by a tab, below a header that names the
// columns. The pieces join into a single string, so each must keep its own line break or two rows
// would run together. "format_quest_stage" and "title_quest_item" together make titles such as
// "[Meadow]" over "Find Clover". The keys for egg titles are absent, and quest tests expect to see
// those keys themselves; adding them here would change those results. The placeholders are filled
// in order, so their sequence matters as much as the words.
inline constexpr const char* kSmallGameTexts = "id\ten\n"
                                               "format_quest_stage\t[%s]\n"
                                               "title_quest_item\tFind %s\n"
                                               "msg_invite_reward_single\tPaid %d, %d more for %d\n"
                                               "msg_invite_reward_complete\tBonus %d\n";
