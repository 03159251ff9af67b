"""Merges the tables of this folder into the game data. README.md describes them."""

from pathlib import Path

from data import creatures, curves, goods, places, source, wired
from data.source import ordered


def build(folder=Path(__file__).parent):
    """The whole game data. A fault in a table raises a ValueError that names its file and row."""

    def table(file):
        return wired.checked(file, source.table(folder, file))

    def each(rows, expand, *context):
        return {uid: expand(row, *context) for uid, row in rows.items()}

    balance = table("balance.json")
    stages, dungeons, quests = table("stages.json"), table("dungeons.json"), table("quests.json")
    eggs, enemies = table("eggs.json"), table("enemies.json")
    weapons, products = table("weapons.json"), table("products.json")
    items = wired.checked("items.json", source.table(folder, "weapons.json", "items.json"))
    places.check_numbered(stages, "stage")
    places.check_numbered(dungeons, "dungeon")
    monsters = wired.checked("monsters", source.table(folder, *(f"monsters/{key}.json" for key in stages)))

    monster_table = creatures.monsters(monsters, balance)
    data = {
        "level": curves.levels(balance["levels"]),
        "monster": monster_table,
        "dungeonmonster": {"data": each(enemies, creatures.enemy, monsters)},
        "stage": ordered(each(stages, places.stage, eggs, monster_table["data"])),
        "dungeon": ordered(each(dungeons, places.dungeon, enemies)),
        "egg": each(eggs, creatures.egg, monsters),
        "item": {"order": list(weapons), "data": each(items, goods.item, balance["weapon_categories"])},
        "shop": ordered(each(products, goods.product, products)),
        "localpush": ordered(each(table("notifications.json"), goods.notification, monsters)),
        "setting": wired.checked("settings.json", source.read(folder, "settings.json")),
        "achievement": ordered(each(table("achievements.json"), goods.achievement, monsters, dungeons)),
        "questdata": places.quests(quests, stages, monsters, items),
        "questmention": each(quests, places.mention),
    }
    creatures.check_obtainable(monsters, stages, eggs, dungeons, enemies)
    return data
