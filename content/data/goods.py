"""Weapons and other items, store products, achievements and notifications."""

from data.source import Row

ACHIEVEMENT_TYPES = ("EGG", "RARE_EGG", "MONSTER", "DUNGEON")
DAGGERS = "i18"
DAGGERS_PER_PURCHASE = 10  # what the game hands out, whatever its message promises
HIT_EFFECT_FRAMES = 8

ITEM_DEFAULTS = {"category": "special", "event": False, "lev": 1, "gold": 0, "count": 1,
                 "attack": 0, "critical_prob": 0, "critical_damage": 100}


def item(row, categories):
    row = Row(row.file, row.uid, {**ITEM_DEFAULTS, **row})
    row.require("egg" not in row.uid, 'quests would take an id with "egg" in it for an egg')
    row.require(row.uid != DAGGERS or row["count"] == DAGGERS_PER_PURCHASE, f'"count" must be {DAGGERS_PER_PURCHASE}')
    category = row.find(row["category"], categories, "category")
    return {
        "uid": row.uid, **row.texts("name"), "event": row["event"],
        "category": row["category"], "type": category["type"],
        **row.numbers("gold", "attack"), **row.numbers("lev", "count", least=1),
        **row.numbers("critical_prob", most=100), **row.numbers("critical_damage", least=100),
        "basic_effect": f"hit_{category['effect']}", "basic_effect_type": category["variation"],
        "basic_effect_frame": HIT_EFFECT_FRAMES, "basic_sound": category["sound"],
        "critical_effect": f"crit_{category['effect']}", "critical_effect_type": category["variation"],
        "critical_effect_frame": HIT_EFFECT_FRAMES, "critical_sound": "FX_CRITICAL_200",
    }


def product(row, products):
    store_id = row["googlemarket_id"]
    row.require(sum(other["googlemarket_id"] == store_id for other in products.values()) == 1,
                "shares its store id with another product")
    gold = row.numbers("gold", least=1) if "gold" in row.uid else {}
    return {"name": row["name"], "googlemarket_id": store_id, "googlemarket_price": row["googlemarket_price"], **gold}


def achievement(row, monsters, dungeons):
    row.require(row["type"] in ACHIEVEMENT_TYPES, f'unknown type "{row["type"]}"')
    row.require(row["reward_type"] in ("GOLD", "FOOD"), f'unknown reward type "{row["reward_type"]}"')
    numbers = row.numbers("target_value", "point", "reward_amount", least=1)
    if row["type"] == "DUNGEON":
        row.find(f"dungeon{row['target_value']}", dungeons, "dungeon")
    if row["type"] == "MONSTER":
        row.numbers("target_value", least=1, most=len(monsters))
    return {"id": row.uid, "type": row["type"], "reward_type": row["reward_type"], **numbers,
            "playservice_achivement_id": f"{row.uid}.achievement.quimbo.example"}


def notification(row, monsters):
    """The game puts the leader's name in place of the word "leader", in every language."""
    row.find(row["default_leader_uid"], monsters, "monster")
    return {"default_leader_uid": row["default_leader_uid"], **row.texts("msg")}
