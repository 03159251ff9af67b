"""Stages and dungeons, and the quests met on the way."""

import re

from data.source import ordered

ALL_DAY = {"open": 0, "close": 24}
ALL_WEEK = list(range(7))
BOSS_REWARDS = ("monster", "elemental_tier1", "elemental_tier2", "elemental_tier3", "elemental_tier4")


def check_numbered(rows, stem):
    """The game finds a stage or a dungeon by its position in the table."""
    for number, row in enumerate(rows.values(), 1):
        row.require(row.uid == f"{stem}{number}", f'the row in this place must be "{stem}{number}"')


def _chance(row, kind):
    chance = row["chances"].get(kind)
    row.require(type(chance) is int and 0 <= chance <= 100, f'the chance of "{kind}" must be from 0 to 100')
    return chance


def _walk(row, find):
    """What stages and dungeons share. A walk that meets neither `find` nor food pays gold and experience."""
    row.require(_chance(row, find) > 0, f'no walk would meet an {find}')
    row.require(_chance(row, find) + _chance(row, "food") <= 100, "the chances add up to more than 100")
    return {**row.texts("name"), **row.numbers("min_lev", "spend_stamina", least=1),
            **row.numbers("reward_gold", "reward_exp", "reward_food"),
            "probs": [{"type": kind, "prob": _chance(row, kind)} for kind in (find, "food")]}


def stage(row, eggs, monsters):
    for kind in ("egg", "rare_egg"):
        row.find(row[kind], eggs, "egg")
    row.require("rare" in row["rare_egg"] and "rare" not in row["egg"], 'only the rare egg has "rare" in its id')
    result = _walk(row, "egg")
    result["probs"][0].update(rare_prob=_chance(row, "rare"), egg_id=row["egg"], rare_egg_id=row["rare_egg"])
    result["probs"].append({"type": "quest", "prob": _chance(row, "quest")})
    result["monsters"] = [uid for uid, monster in monsters.items() if monster["stage"] == row.uid]
    if "open_time" in row or "close_time" in row:
        for field in ("open_time", "close_time"):
            row.require(isinstance(row[field], str) and re.fullmatch(r"([01]\d|2[0-3])[0-5]\d[0-5]\d", row[field]),
                        f'"{field}" must be a text of the form HHMMSS')
            result[field] = row[field]
        row.require(row["open_time"] <= row["close_time"], "opening hours cannot run past midnight")
    return result


def dungeon(row, enemies):
    row.require(row["enemy"], "needs an enemy before its boss")
    for uid in row["enemy"]:
        row.find(uid, enemies, "enemy")
    boss = row.find(row["boss"], enemies, "boss")
    row.require(boss.uid not in row["enemy"], 'the battle takes anyone in "enemy" for no boss')

    rewards = row["rewards"]
    row.require(set(rewards) <= set(BOSS_REWARDS), f"a reward must be one of {', '.join(BOSS_REWARDS)}")
    row.require(sum(rewards.values()) == 100, "the rewards must add up to 100")
    row.require("monster" not in rewards or "odds" in boss, 'a monster reward needs a boss with "odds"')

    hours, days = row.get("open_time", ALL_DAY), row.get("open_week", ALL_WEEK)
    row.require(0 <= hours["open"] < hours["close"] <= 24 and days and set(days) <= set(ALL_WEEK), "never opens")
    row.require(row.uid != "dungeon1" or (hours == ALL_DAY and days == ALL_WEEK), "must always be open")
    return {"uid": row.uid, **_walk(row, "enemy"),
            **row.numbers("difficulty", least=1, most=5), **row.numbers("background_index", least=1),
            "open_time": hours, "open_week": days, "enemy": row["enemy"], "boss": boss.uid,
            "reward_probs": [{"type": kind, "prob": chance} for kind, chance in rewards.items()]}


def quests(rows, stages, monsters, items):
    """The quests grouped by stage."""
    groups = {key: {} for key in stages}
    for row in rows.values():
        home = row.find(row["stage"], stages, "stage")
        row.find(row["monster"], monsters, "monster")
        if "egg" in row["target"]:
            row.find(row["target"], {home["egg"]: None, home["rare_egg"]: None}, f"egg of {home.uid}")
        else:
            row.find(row["target"], items, "item")
        rewards = {kind: row.get(kind, 0) for kind in ("reward_gold", "reward_exp")}
        row.require(sum(amount > 0 for amount in rewards.values()) == 1,
                    "must pay either gold or experience, since its popup names one reward")
        groups[home.uid][row.uid] = {
            "stage": home.uid, "monster": row["monster"], "target": row["target"],
            **row.numbers("amount", "timeout", least=1), **rewards, "always_appear": row.get("always_appear", False)}
    return {key: ordered(group) for key, group in groups.items()}


def mention(row):
    """A quest's offer, which the game fills with the item's or the stage's name and then the amount."""
    texts = row.texts("mention")
    for key, text in texts.items():
        row.require(re.findall(r"%.?", text.replace("%%", "")) == ["%s", "%d"], f'"{key}" needs %s and then %d')
    return texts
