"""The sheet of weapon hits, daggers and the fever, for the egg and the dungeon screen."""
import random

from art.kit import icons
from art.kit.ink import (BLUE, CREAM, GOLD, INK, ORANGE, PINK, PURPLE, RED, SKY, STEEL, WHITE, WOOD, YELLOW, box,
                         clip, ellipse, fill, glow, group, line, linear, polar, poly, shape, sparkle, star, svg, tube)


def spikes(radius, count, inner, seed):
    """An uneven starburst about the origin."""
    rng = random.Random(seed)
    return poly([polar(0, 0, radius * (inner if i % 2 else rng.uniform(0.72, 1)), 180 * i / count + rng.uniform(-4, 4))
                 for i in range(2 * count)], 3)


def impact(rim, middle, count, inner):
    d = spikes(104, count, inner, 3)
    return svg(220, 220, group(fill(d, rim, outline=5), group(fill(d, middle), scale=0.72),
                               group(fill(d, WHITE), scale=0.44), at=(110, 110)))


def slash():
    d = "M8,118 Q150,-52 392,74 Q190,26 8,118Z"
    return svg(400, 130, fill(d, BLUE, outline=5), clip(d, group(fill(d, SKY), at=(0, -7)), group(fill(d, WHITE), at=(0, -17))),
               line(d, INK, 5))


def arrow():
    """Its tip is at the bottom left corner, and buried."""
    feather = poly([(150, 0), (172, -22), (214, -22), (198, 0), (214, 22), (172, 22)], 3)
    return svg(180, 180, group(tube("M22,0 H196", WOOD, 8), shape(feather, RED, depth=4),
                               line("M176,-16 L164,0 L176,16 M194,-16 L182,0 L194,16", CREAM, 4),
                               shape(poly([(0, 0), (40, -17), (32, 0), (40, 17)], 3), STEEL, depth=4),
                               at=(8, 172), rotate=-45))


def charm():
    """A ring of stars."""
    rings = [line(ellipse(0, 0, radius), color, width) for radius in (96, 70)
             for color, width in ((PURPLE, 10), ("#f6dcff", 4))]
    stars = [fill(star(*polar(0, 0, 84, 60 * i), 24), (YELLOW, PINK, SKY)[i % 3], outline=3.5) for i in range(6)]
    return svg(230, 230, group(glow(0, 0, 112, PINK, 0.7), rings, stars, sparkle(0, 0, 58, WHITE), at=(115, 115)))


def thrown_dagger():
    """Points up, with its trail behind it."""
    trail = fill(poly([(22, 120), (58, 120), (40, 258)]), linear((0, WHITE, 0.9), (1, SKY, 0)))
    return svg(80, 260, trail, group(icons.dagger(), at=(40, 80), scale=1.25, rotate=-45))


def speed_lines():
    """Drawn at half the screen's size: it is only seen for a moment."""
    rng = random.Random(8)
    wedges = []
    for i in range(46):
        angle, half = i * 360 / 46 + rng.uniform(-3, 3), rng.uniform(0.5, 1.7)
        wedges.append(poly([polar(160, 240, rng.uniform(105, 190), angle), polar(160, 240, 320, angle - half),
                            polar(160, 240, 320, angle + half)]))
    return svg(320, 480, fill(box(0, 0, 320, 480), GOLD, 0.18), fill(" ".join(wedges), WHITE))


def flame():
    d = ("M70,196 C8,196 0,130 22,84 Q30,104 42,108 C34,60 56,26 82,6 C78,50 104,66 108,100 "
         "Q118,92 120,76 C146,124 134,196 70,196Z")
    return svg(140, 200, fill(d, RED, outline=4), group(fill(d, ORANGE), at=(16, 45), scale=0.77),
               group(fill(d, YELLOW), at=(36, 100), scale=0.49))


def fever_fill():
    d = box(0, 0, 328, 32, 16)
    stripes = " ".join(poly([(x, 32), (x + 16, 0), (x + 30, 0), (x + 14, 32)]) for x in range(0, 328, 30))
    return svg(328, 32, fill(d, linear(YELLOW, GOLD, ORANGE, RED, "#ff4fa3", to=(1, 0))),
               clip(d, fill(stripes, WHITE, 0.2), fill(box(0, 23, 328, 9), INK, 0.16)),
               fill(box(12, 4, 304, 7, 3.5), WHITE, 0.55))


def art():
    pictures = {
        "bonk": impact(ORANGE, YELLOW, 9, 0.5),
        "pierce": impact("#2fc4b2", "#c8ffe9", 6, 0.3),
        "slash": slash(),
        "arrow": arrow(),
        "charm": charm(),
        "dagger": thrown_dagger(),
        "star": svg(56, 56, shape(star(28, 30, 26), GOLD, 3.5, 3)),
        "shell": svg(44, 40, shape(poly([(4, 30), (12, 5), (22, 15), (33, 4), (40, 28), (22, 36)], 2), CREAM, 3.5, 4)),
        "speed_lines": speed_lines(),
        "flame": flame(),
        "fever_fill": fever_fill(),
    }
    for name, picture in pictures.items():
        yield f"hits/hits_{name}.png", picture
