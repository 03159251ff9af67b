"""The detail view's hearts and stat icons, and the evolution's altar."""
import random

from art.kit import panels
from art.kit.icons import icon
from art.kit.ink import (BLUE, GOLD, INK, NIGHT, PURPLE, STEEL, TAN, WHITE, YELLOW, box, ellipse, fill, gloss, glow,
                         group, heart, line, linear, mirrored, polar, poly, radial, shade, shape, sparkle, star, svg,
                         text, tint)


def empty_heart():
    d = heart(28, 29, 22)
    return [fill(d, shade(TAN, .1)), line(d, shade(TAN, .55), 3.5)]


def ruler():
    marks = [line(f"M-10,{y} h{12 if i % 2 == 0 else 7}", INK, 2.5) for i, y in enumerate(range(-14, 15, 7))]
    return group(shape(box(-10, -22, 20, 44, 4), YELLOW, 3, 3, inside=marks), at=(26, 26), rotate=28)


def weight():
    return [
        line(ellipse(26, 13, 7), INK, 9),
        line(ellipse(26, 13, 7), STEEL, 3.5),
        shape(poly([(13, 18), (39, 18), (47, 47), (5, 47)], 6), STEEL, 3, 4),
        text("kg", 26, 31, 17, INK, 0)
    ]


def mana():
    return [shape("M26,4 C33,15 43,23 43,32 A17,16 0 0 1 9,32 C9,23 19,15 26,4Z", BLUE, 3, 4), gloss(19, 29, 5, 3, -60)]


def pedestal(stone="#b9a4e0"):
    """A round dais of two steps, with the middle of its top at the origin."""

    def step(y, rx, ry, height):
        side = f"M{-rx},{y} v{height} A{rx},{ry} 0 0 0 {rx},{y + height} v{-height}Z"
        return [
            fill(side, linear(shade(stone, .2), shade(stone, .55), to=(1, 0)), outline=5),
            fill(ellipse(0, y, rx, ry), linear(stone, tint(stone, .5)), outline=5)
        ]

    return [
        step(34, 262, 62, 26),
        step(0, 212, 48, 28),
        line(ellipse(0, 0, 184, 38), GOLD, 5),
        group(line(star(0, 0, 160, 8, .62, 0), GOLD, 7, .8), scale=(1, .2)),
        glow(0, 0, 190, WHITE, .7, 42)
    ]


def pillar():
    stone = "#6f5aa8"
    return [
        shape(box(22, 330, 56, 330, 4), stone, 4, 12, .15, [line(f"M{x},336 v320", shade(stone), 3) for x in (40, 58)]),
        [shape(box(8, y, 84, 30, 8), tint(stone, .15), 4, 6, .2) for y in (310, 640)],
        glow(50, 268, 90, "#8ff0ff", .7),
        icon("gem", 50, 268, 72)
    ]


def altar():
    """The monster's feet belong at (320, 350), counted from the bottom left."""
    rng = random.Random(9)
    sky = [
        sparkle(rng.uniform(0, 640), rng.uniform(0, 600), rng.uniform(3, 11), rng.choice((WHITE, YELLOW)),
                rng.uniform(.3, .9)) for _ in range(80)
    ]
    halo = [
        line(ellipse(320, 410, 232), YELLOW, 3, .35),
        line(ellipse(320, 410, 204), YELLOW, 4, .3, "2 16"),
        [fill(star(*polar(320, 410, 232, angle), 11), YELLOW, .6) for angle in range(0, 360, 30)]
    ]
    return [
        fill(box(0, 0, 640, 960), linear(NIGHT, "#5b3aa0", PURPLE)), sky,
        glow(320, 420, 340, "#ffb8f0", .55), halo,
        fill(box(-9, 620, 660, 350), linear("#55408f", "#2a1c4d"), outline=4),
        mirrored(pillar(), x=320),
        group(pedestal(), at=(320, 610)),
        fill(box(0, 0, 640, 960), radial((.6, INK, 0), (1, INK, .55), radius=.75))
    ]


def portrait_card(color):
    """Holds one form of the monster in the evolution dialog."""
    return [
        panels.card(230, 230, color),
        glow(115, 108, 104, WHITE, .95),
        [sparkle(x, y, r) for x, y, r in ((34, 150, 11), (196, 46, 13), (52, 50, 7), (190, 130, 7))]
    ]


def art():
    yield "ui002/monster_infor_heart.png", svg(56, 56, icon("heart", 28, 28, 58))
    yield "ui002/monster_infor_heart_line.png", svg(56, 56, empty_heart())
    for name, picture in (("height", ruler()), ("weight", weight()), ("mp", mana())):
        yield f"ui002/monster_infor_{name}.png", svg(52, 52, picture)
    yield "ui002/monster_infor_bubble.png", svg(474, 108, group(panels.bubble(474, 108, 290), at=(474, 0), flip=True))
    yield "ui002/evolution_card_from.png", svg(230, 230, portrait_card("#bfe8ff"))
    yield "ui002/evolution_card_to.png", svg(230, 230, portrait_card(YELLOW))
    yield "ui002/evolution_plate.png", svg(64, 44, fill(box(1, 1, 62, 42, 20), "#22102a"))
    yield "evolution_bg.jpg", svg(640, 960, altar())
