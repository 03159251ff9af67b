"""Gives every creature its id and its size, and turns it into the pictures that the game asks for.

Run from content/ as `python3 -m art.monsters.gallery`, it prints the "skill_crop_y" that centres each creature's eyes
in a skill cut-in. Copy it to the creature's row in data/ after moving a face.
"""
import inspect
from dataclasses import dataclass
from functools import cache

from . import bosses, crater, dunes, enemies, garden, meadow, peak, render, road, shore, wood
from .figure import Figure

STAGES = (meadow, wood, shore, dunes, peak, crater, garden, road)
ICONS_PER_SHEET = 32

# (grade, height in the picture) of a stage's twelve monsters. A young form is small, so that evolving shows.
STAGE_PATTERN = (("N", 325), ("R", 420), ("N", 325), ("R", 420), ("N", 325), ("R", 420),
                 ("N", 340), ("R", 385), ("R", 330), ("L", 438), ("L", 345), ("L", 438))
ENEMY_HEIGHT = 350
BOSS_HEIGHT = 438

# The battle screen's skill cut-in: the height of its band, and its zoom on a monster and on a foe.
CUT_IN_BAND = 186
MONSTER_ZOOM = 1.197
FOE_ZOOM = 1.162


@dataclass
class Creature:
    figure: Figure
    height: int
    grade: str = None  # None for a dungeon's foe


def _drawn(draw, *form):
    figure = Figure()
    draw(figure, *form)
    return figure


def _stage_figures(stage):
    for draw in stage.LINES:
        evolves = "grand" in inspect.signature(draw).parameters
        yield from (_drawn(draw, False), _drawn(draw, True)) if evolves else (_drawn(draw),)


@cache
def _creatures():
    """Every creature by its id, the monsters first and in order."""
    monsters = [Creature(figure, height, grade) for stage in STAGES
                for figure, (grade, height) in zip(_stage_figures(stage), STAGE_PATTERN, strict=True)]
    groups = {"m": monsters,
              "enemy": [Creature(_drawn(draw), ENEMY_HEIGHT) for draw in enemies.FOES],
              "boss": [Creature(_drawn(draw), BOSS_HEIGHT) for draw in bosses.FOES]}
    return {f"{prefix}{number}": creature for prefix, group in groups.items() for number, creature in enumerate(group, 1)}


def icons(prefix):
    """The id and the icon of each "m", "enemy" or "boss", for drawing into other pictures."""
    return [(uid, render.icon(creature.figure, creature.height)) for uid, creature in _creatures().items()
            if uid.startswith(prefix)]


def art():
    for index, (uid, creature) in enumerate(_creatures().items()):
        yield f"{uid}.png", render.picture(creature.figure, creature.height, creature.grade)
        if creature.grade:
            sheet = f"monster{index // ICONS_PER_SHEET + 1:03}"
            yield f"{sheet}_i/{uid}_i.png", render.icon(creature.figure, creature.height)
            yield f"{sheet}_s/{uid}_s.png", render.silhouette(creature.figure, creature.height)


def drawn_facts():
    """By id, the fields of the game data that must agree with the drawing."""
    facts = {}
    for uid, creature in _creatures().items():
        zoom = MONSTER_ZOOM if creature.grade else FOE_ZOOM
        offset = round(CUT_IN_BAND / 2 - render.eye_row(creature.figure, creature.height) * zoom)
        facts[uid] = {"grade": creature.grade, "skill_crop_y": offset}
    return facts


if __name__ == "__main__":
    for uid, fields in drawn_facts().items():
        print(uid, fields["skill_crop_y"])
