"""Monsters, the eggs they hatch from, and the enemies of the dungeons."""

from pathlib import PurePath

from data import curves
from data.source import Row, ordered

STATS = ("hp", "mp", "attack", "defense")
LINES = ("first_mention", "day_mention", "night_mention")
MOST_EGG_HP = 9999  # a fifth digit runs off the egg screen

# Every enemy strikes with the battle screen's own effects, and none lands criticals.
ENEMY_DEFAULTS = {
    "critical_prob": 0, "critical_damage": 100,
    "basic_effect": "dungeon_critical", "basic_sound": "FX_DUNGEON_ENEMY_ATTACK",
    "critical_effect": "dungeon_critical2", "critical_sound": "FX_DUNGEON_ENEMY_ATTACK",
    "skill_effect": "dungeon_skill_monster", "skill_sound": "FX_DUNGEON_SKILL_DAMAGE_ENEMY",
}


def monsters(rows, balance):
    evolved = set()
    for row in rows.values():
        if "evolution_result" in row:
            result = row.find(row["evolution_result"], rows, "monster")
            row.require("evolution_result" not in result, "an evolved form cannot evolve again")
            evolved.add(result.uid)
    data = {uid: _monster(row, number, uid in evolved, balance) for number, (uid, row) in enumerate(rows.items(), 1)}
    top_level = max(monster["max_lev"] for monster in data.values())
    return {**ordered(data), "food": curves.food(balance["food"], top_level)}


def _monster(row, number, is_evolved, balance):
    """A monster's numbers are the base monster's, multiplied by those of its stage, its rank and its build."""
    stage_key = PurePath(row.file).stem
    base = balance["monster"]
    stage = row.find(stage_key, balance["stages"], "stage")
    rank = row.find(row["grade"] + (" evolved" if is_evolved else ""), balance["ranks"], "rank")
    build = row.find(row["build"], balance["builds"], "build")
    power = stage["power"] * rank["power"]
    worth = stage["worth"] * rank["worth"]
    row = Row(row.file, row.uid, {**rank, **row})  # a row may overrule its rank
    return {
        "uid": row.uid, "stage": stage_key, "collection_number": number, "grade": row["grade"],
        "is_evolved": is_evolved,
        "evolution_result": row.get("evolution_result", "None"),
        "evolution_price": curves.tidy(base["evolution_price"] * worth) if "evolution_result" in row else 0,
        "sell_price": curves.tidy(base["sell_price"] * worth),
        "grow_mul": base["grow_mul"],
        **{stat: max(1, round(base[stat] * power * build[stat])) for stat in STATS},
        **row.numbers("max_lev", "height", "weight", least=1),
        **_skill(row),
        **row.texts("name", *LINES),
        "scale": curves.scale(balance["scale"], row["max_lev"]),
    }


def _skill(row):
    damage = row.numbers("skill_damage", least=100)
    # The battle divides by 100 before it multiplies, so a remainder would be lost.
    row.require(row["skill_damage"] % 100 == 0, '"skill_damage" must be a multiple of 100')
    return {**row.texts("skill_name"), **row.numbers("skill_prob", most=100), **damage,
            "skill_crop_scale": row.get("skill_crop_scale", 100), "skill_crop_y": row["skill_crop_y"]}


def _draw(row, monster_rows):
    """A row's "odds" in thousandths. Less than the whole would sometimes draw no monster."""
    odds = row["odds"]
    for uid, share in odds.items():
        row.find(uid, monster_rows, "monster")
        row.require(type(share) is int and share > 0, f'the odds of "{uid}" must be a whole number above 0')
    row.require(sum(odds.values()) == 1000, f"the odds add up to {sum(odds.values())}, not 1000")
    return [{"uid": uid, "prob": share} for uid, share in odds.items()]


def egg(row, monster_rows):
    row.require("egg" in row.uid, 'quests know an egg by the "egg" in its id')
    row.numbers("hp", least=1, most=MOST_EGG_HP)
    return {"hp": str(row["hp"]), "monsters": _draw(row, monster_rows)}


def enemy(row, monster_rows):
    return {
        "uid": row.uid, "sprite": row.uid, **row.texts("name"),
        **row.numbers("hp", "attack", "attack_cooling_time", least=1), **row.numbers("reward_gold"),
        **_skill(row), **ENEMY_DEFAULTS,
        "reward_monsters": _draw(row, monster_rows) if "odds" in row else [],
    }


def check_obtainable(monster_rows, stages, eggs, dungeons, enemies):
    """Every monster hatches in a stage, is won from a boss, or evolves from one that does."""
    draws = [eggs[stage[kind]] for stage in stages.values() for kind in ("egg", "rare_egg")]
    draws += [enemies[dungeon["boss"]] for dungeon in dungeons.values() if "monster" in dungeon["rewards"]]
    found = {uid for draw in draws for uid in draw["odds"]}
    found |= {monster_rows[uid].get("evolution_result") for uid in found}
    for row in monster_rows.values():
        row.require(row.uid in found, "no egg, boss or evolution gives this monster")
