"""The ids and settings that the game's code names, and that the tables therefore may not lose."""

WIRED = {
    "stages.json": [f"stage{number}" for number in range(1, 9)],
    "dungeons.json": ["dungeon1"],
    "monsters": ["m23", "m55", "m61", "m64", "m81", "m96"],  # coupon gifts and the chat's default avatar
    "weapons.json": ["i1", "i2", "i5", "i14", "i17"],  # the first two, and coupon gifts
    "items.json": ["i18", "i999", "i2000", "i2001", "i2002", "i2003"],
    "products.json": ["gold10000", "gold100000", "elemental_tier1", "elemental_tier2", "elemental_tier3",
                      "elemental_tier4", "elemental_package"],
    "notifications.json": ["lp8"],
    "settings.json": ["fever_increase_per_tap", "fever_increase_fast_tap", "ferver_decrease_on_time", "fever_duration",
                      "fever_max_value", "stamina_cost_per_level", "refill_count_ninjastar",
                      "recommend_reward_step_gold", "recommend_reward_last_gold", "recommend_count",
                      "recommend_limit_per_day"],
}


def checked(source, rows):
    """The rows of a source, once it is certain that nothing the code names is missing."""
    for uid in WIRED.get(source, ()):
        if uid not in rows:
            raise ValueError(f"{source}: {uid}: is missing, and the game's code names it")
    return rows
