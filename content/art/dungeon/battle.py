"""The battle's furniture: the stonework of its two bars, the attack dial, and the skill bands."""
import random

from art.kit import panels
from art.kit.ink import (GOLD, INK, ORANGE, RED, WHITE, YELLOW, box, clip, ellipse, fill, glow, line, linear, mix, polar,
                         poly, radial, shade, shape, svg, tint)

STONE = "#6d5c8c"
# Wider than the screen, so that no edge shows while a blow jolts it.
WIDE = 720


def masonry(y, h, course=44):
    rng = random.Random(h)
    bricks = [
        shape(box(x + 2, top + 2, 86, course - 4, 8), mix(STONE, "#4d3d6b", rng.random()), 0, 5, 0.1)
        for row, top in enumerate(range(y, y + h, course)) for x in range(-45 * (row % 2), WIDE, 90)
    ]
    return clip(box(0, y, WIDE, h), fill(box(0, y, WIDE, h), "#35264b"), bricks)


def brass_rail(y, h=14):
    return [
        fill(box(-10, y, WIDE + 20, h), linear(YELLOW, GOLD, shade(GOLD)), outline=4),
        [panels.stud(x, y + h / 2, 6) for x in range(60, WIDE, 120)],
    ]


def lintel():
    return svg(WIDE, 180, fill(box(0, 160, WIDE, 20), linear((0, INK, .5), (1, INK, 0))), masonry(0, 150), brass_rail(148))


def ledge():
    """The team stands on its top; the player's gauge and buttons lie on its face."""
    return svg(WIDE, 250, fill(box(0, 0, WIDE, 96), linear((0, INK, 0), (1, INK, .62))),
               fill(box(-10, 78, WIDE + 20, 26), linear(tint(STONE, .15), tint(STONE, .4)), outline=4), masonry(110, 140),
               brass_rail(100, 12))


def dial_rim():
    spikes = [shape(poly([polar(64, 64, 46, a - 13), polar(64, 64, 63, a), polar(64, 64, 46, a + 13)], 3), "#d3deee", 3, 3)
              for a in range(0, 360, 45)]
    rim = ellipse(64, 64, 44)
    return svg(128, 128, spikes, line(rim, INK, 15), line(rim, GOLD, 8), line("M28,42 A42,42 0 0 1 58,21", WHITE, 3, .8))


def band(dark, bright, edge):
    """A cut-in's backdrop; the picture shows in the 186 points between its rails."""
    rng = random.Random(5)
    streaks = [fill(ellipse(rng.uniform(0, WIDE), rng.uniform(22, 188), rng.uniform(60, 190), rng.uniform(1.5, 5)), WHITE,
                    rng.uniform(.12, .4)) for _ in range(34)]
    dots = [fill(ellipse(x + 9 * (row % 2), y, 6.5 - row * 1.4), dark, .55) for row in range(4)
            for y in (16 + row * 13, 194 - row * 13) for x in range(0, WIDE, 18)]
    rails = [fill(box(-10, y, WIDE + 20, 10), linear(tint(edge, .6), edge), outline=4) for y in (2, 198)]
    return svg(WIDE, 210, fill(box(0, 10, WIDE, 190), linear(dark, bright, bright, dark)),
               glow(WIDE / 2, 105, 380, WHITE, .5, 80), dots, streaks, rails)


def name_tab(color):
    d = poly([(30, 5), (435, 5), (410, 69), (5, 69)], 8)
    return svg(440, 76, shape(d, color, 5, 7, .25), line("M40,15 H418", WHITE, 3, .45))


def warning_tape():
    """Its stripes repeat every 80 points, so that it can run endlessly."""
    stripes = [fill(poly([(x, 44), (x + 40, 44), (x + 70, 0), (x + 30, 0)]), INK) for x in range(-80, 880, 80)]
    return svg(800, 44, fill(box(0, 0, 800, 44), linear(YELLOW, ORANGE)), stripes, line("M0,2 H800 M0,42 H800", INK, 5))


def art():
    pictures = {
        "lintel": lintel(),
        "ledge": ledge(),
        "dial_face": svg(84, 84, fill(ellipse(42, 42, 41), radial("#5a3a66", "#2a1730"))),
        "dial_fill": svg(81, 81, fill(ellipse(40.5, 40.5, 40), linear(RED, ORANGE, YELLOW))),
        "dial_rim": dial_rim(),
        "band_team": band("#1f4fb8", "#3fd0f5", GOLD),
        "band_enemy": band("#4a1247", "#e8384f", "#b98cf5"),
        "tab_team": name_tab("#2f7fe0"),
        "tab_enemy": name_tab("#b52a55"),
        "tape": warning_tape(),
    }
    for name, picture in pictures.items():
        yield f"dungeon/dungeon_{name}.png", picture
