"""The pictures and effects whose names the game makes from its data. "*/x.png" is a frame of any sheet."""


def needed(data):
    """Yields the file and the id of a row, and what the game will look for on its account."""
    for uid, monster in data["monster"]["data"].items():
        yield f"monsters/{monster['stage']}.json", uid, [f"{uid}.png", *(f"*/{uid}_{kind}.png" for kind in "ism")]
    for uid, stage in data["stage"]["data"].items():
        yield "stages.json", uid, [f"search_{uid}_daytime_bg.png", f"search_{uid}_night_bg.png",
                                   f"{uid}_mainplay_bg.png", f"*/collection_title_{uid}.png"]
    for uid in data["egg"]:
        yield "eggs.json", uid, [f"{name}.png" for name in (uid, f"{uid}_l", f"{uid}_r", uid.partition("_")[0])]
    for uid, dungeon in data["dungeon"]["data"].items():
        number = dungeon["background_index"]
        yield "dungeons.json", uid, [f"dungeon_bg_{number:02}.jpg", f"*/dungeon_row_{number:02}.png"]
    for uid, enemy in data["dungeonmonster"]["data"].items():
        yield "enemies.json", uid, [f"{enemy['sprite']}.png", _effect(enemy["sprite"])]
    for uid in data["item"]["order"]:
        weapon = data["item"]["data"][uid]
        yield "weapons.json", uid, [f"item001/{uid}.png", _effect(weapon["basic_effect"]),
                                    _effect(weapon["critical_effect"])]
    for group in data["questdata"].values():
        for uid, quest in group["data"].items():
            if quest["target"] not in data["egg"]:
                yield "quests.json", uid, [f"ui007/{quest['target']}.png"]


def _effect(name):
    return f"effect/effect_{name}.lyti"
