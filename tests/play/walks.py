"""Steps and game-data edits for the exploration screen, which every egg and every battle lies behind."""

from game import TO_HUB

TO_STAGE = TO_HUB + """
    wait 0.2
    dismiss
    press onStageBtn 1
    until scene SearchScene
"""
TO_PREPARATION = TO_HUB + """
    wait 0.2
    dismiss
    press onDungeon
    wait 0.4
    tap 320 690
    until scene DungeonPrepareScene
"""
TO_DUNGEON = TO_PREPARATION + """
    wait 0.5
    press onStart
    until scene SearchScene
"""
"""Into the newest dungeon that is open to the player."""
WALK = """
    press onSearch
    wait 2.2
"""
"""Ends once a find of food or gold has been paid and the next walk can start."""
SKIP_SPEECH = """
    wait 0.1
    tap 320 400
    wait 0.5
"""
ACCEPT_QUEST = SKIP_SPEECH + "press onAccept\n"
TAKE_REWARD = SKIP_SPEECH + "press onReward\n"


def force_find(game_data, find, stage=1, dungeon=None):
    """Makes every walk find "egg", "enemy", "food" or "gold", or bring a "quest" offer while there is one."""
    place = f"dungeon{dungeon}" if dungeon else f"stage{stage}"
    for chance in game_data["dungeon" if dungeon else "stage"]["data"][place]["probs"]:
        chance["prob"] = 100 if chance["type"] == find else 0
    if find != "quest" and not dungeon:
        for quest in game_data["questdata"][place]["data"].values():
            quest["always_appear"] = False
