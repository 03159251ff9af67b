"""The album's page, its cards and each stage's banner."""
from art.kit import panels
from art.kit.icons import icon
from art.kit.ink import (CREAM, GOLD, INK, PURPLE, STAGES, TAN, WHITE, WOOD, YELLOW, box, clip, ellipse, fill, glow,
                         group, line, linear, mirrored, mix, poly, shade, shape, sparkle, svg, tint, tube)
from art.kit.shared import backdrop
from art.scenery.brush import put
from art.scenery.lands import LANDS

CARD = 150
BANNER = 620, 66
# The window through which the cards scroll, from the top of the screen.
WINDOW_TOP, WINDOW_BOTTOM = 170, 830


def page():
    """The wallpaper and both beams in one opaque picture, which is the cheapest thing to draw."""
    return [
        backdrop(640, 960),
        fill(box(0, WINDOW_TOP, 640, 22), linear((0, INK, .4), (1, INK, 0))),
        fill(box(0, 0, 640, WINDOW_TOP), linear((.75, INK), (1, "#6b4560"))),
        line(f"M0,{WINDOW_TOP - 2} H640", INK, 4),
        group(panels.wooden_bar(640, 960 - WINDOW_BOTTOM + 5), at=(0, 960), scale=(1, -1))
    ]


def card():
    face = box(3, 3, CARD - 6, CARD - 17, 18)
    return [
        panels.card(CARD, CARD + 2),
        clip(face, fill(ellipse(75, 72, 56), TAN, .22), line(ellipse(75, 72, 56), WHITE, 3, .7, "2 9")),
    ]


def level_plate():
    return [fill(box(2, 2, 78, 26, 13), linear(WOOD, shade(WOOD, .35)), outline=3)]


def selection():
    """Four corner pieces, which leave the lettering at a card's foot clear."""
    corner = [tube("M7,42 V21 Q7,7 21,7 H42", GOLD, 8, 3), line("M6,38 V21 Q6,6 21,6 H38", WHITE, 2, .8)]
    return mirrored(corner, group(corner, at=(0, CARD), scale=(1, -1)), x=CARD / 2)


def evolution_mark():
    """A sash over the card's top left corner."""
    return [
        shape("M3,58 V21 Q3,3 21,3 H58Z", PURPLE, 4, 4),
        line("M9,45 L45,9", YELLOW, 2, .9),
        sparkle(19, 19, 13, YELLOW, outline=2)
    ]


def banner(number):
    """A strip of the stage's own land. Its name goes on the left and its count on the plate at x 490."""
    stage, land, (w, h) = STAGES[number], LANDS[number](), BANNER
    strip = box(3, 3, w - 6, h - 11, 20)
    scenery = [
        fill(strip, linear(tint(stage.main, .25), stage.main, stage.dark)),
        [fill(poly([(x, 0), (x + 22, 0), (x - 8, h), (x - 30, h)]), WHITE, .08) for x in range(110, w, 48)],
        [glow(x, 30, 50, stage.light, .9) for x in (46, w - 42)],
        put(land.tall[0], 46, 76, .25),
        put(land.low[0], w - 44, 60, .42),
        line(strip, mix(stage.light, WHITE), 9, .6)
    ]
    return [
        fill(box(3, 9, w - 6, h - 10, 21), INK, .3),
        clip(strip, scenery),
        line(strip, INK, 4),
        fill(box(444, 13, 92, 35, 17), CREAM, outline=3)
    ]


def art():
    yield "collection_bg.jpg", svg(640, 960, page())
    yield "ui001/collection_itembox_bg.png", svg(CARD, CARD, card())
    yield "ui001/collection_level_plate.png", svg(82, 30, level_plate())
    yield "ui001/collection_itembox_select.png", svg(CARD, CARD, selection())
    yield "ui001/collection_mark_evolution.png", svg(62, 62, evolution_mark())
    yield "ui001/collection_mark_leader.png", svg(52, 52, icon("crown", 26, 26, 52))
    for number in STAGES:
        yield f"localize001/collection_title_stage{number}.png", svg(*BANNER, banner(number))
