"""Each stage's egg and rare egg, their broken halves, the crack and the nest."""
import random

from art.kit.ink import (CREAM, GOLD, GREEN, INK, LEAF, ORANGE, PINK, RED, STAGES, WHITE, YELLOW, box, clip, egg,
                         ellipse, fill, gloss, group, heart, leaf, line, mirrored, mix, polar, poly, puff, shade, shape,
                         sparkle, star, svg, tube)

WIDTH, HEIGHT = 240, 300
SHELL = egg(0, 0, 113, 144)
# Where the egg screen puts the middle of each half, relative to the egg's, in picture pixels.
HALF_OFFSETS = {"l": -46, "r": 56}
SPLIT = [(0, -152), (-8, -118), (16, -92), (-16, -56), (18, -20), (-14, 16), (18, 54), (-12, 92), (10, 120), (0, 152)]
SPOTS = ((18, -98, .75), (-52, -48, .9), (52, -22, 1.1), (-14, 32, 1.25), (-92, 42, .85), (78, 66, .95),
         (-52, 106, .85), (26, 116, .75))


def _scatter(motif):
    return [group(motif, at=(x, y), scale=size, rotate=x + y) for x, y, size in SPOTS]


def _below(y, step, wave):
    """The shell below a zigzag or wavy edge that sags with its roundness."""
    edge = [(x, y - x * x / 620 + (wave if i % 2 else -wave))
            for i, x in enumerate(range(-7 * step, 7 * step + 1, step))]
    return edge + [(200, 200), (-200, 200)]


def _clover(color):
    return _scatter(
        [group(fill(heart(0, -13, 13), color), line("M0,-3 V-13", WHITE, 2, .5), rotate=a) for a in (0, 120, 240)])


def _toadstool(color):
    cap = "M-130,-160 H130 V10 " + "q-16,34 -43,16 q-20,30 -44,10 q-20,22 -43,4 q-23,18 -43,-4 q-24,20 -44,-10 q-27,18 -43,-16Z"
    return [
        group(fill(cap, INK, .15), at=(0, 12)),
        fill(cap, color, outline=4),
        [
            fill(ellipse(*dot), CREAM)
            for dot in ((22, -104, 20, 16), (-50, -62, 22), (44, -40, 27), (-14, -2, 17), (-92, -2, 14), (98, 4, 12))
        ], [fill(ellipse(x, y, 6, 4), color, .4) for x, y in ((-50, 88), (-28, 104), (44, 92), (66, 76), (10, 118))]
    ]


def _waves(color):
    scallop = [
        fill("M0,18 L-22,-4 Q-20,-24 0,-24 Q20,-24 22,-4Z", "#ff8f9c", outline=3),
        line("M0,16 V-20 M0,16 L-12,-17 M0,16 L12,-17", WHITE, 2.5)
    ]
    return [[
        fill(poly(_below(y, 26, 16), 30), mix(color, "#1c6fb5", i * .3), outline=6, ink=WHITE)
        for i, y in enumerate((22, 66, 108))
    ],
            group(scallop, at=(34, -52), rotate=18, scale=1.3),
            fill(star(-48, -34, 20), ORANGE, outline=3),
            [line(ellipse(*bubble), color, 3.5) for bubble in ((4, -108, 9), (28, -112, 5), (84, -24, 7))]]


def _zigzags(color):
    bands = ((-78, color), (-52, CREAM), (-34, "#f6c568"), (52, "#2fb4ac"), (68, CREAM), (84, color), (118, "#f6c568"))
    return [[
        fill(poly(_below(y, 20, 9)), paint) for y, paint in bands
    ], [fill(poly([polar(x, 8 - x * x / 620, 15, a) for a in (0, 90, 180, 270)]), color) for x in range(-100, 101, 40)]]


def _snowflakes(color):
    return [
        _scatter([group(line("M0,0 V-24 M-7,-20 L0,-13 L7,-20", color, 4), rotate=a) for a in range(0, 360, 60)]),
        fill(poly([(-120, -160), (120, -160)] + _below(-96, 18, 13)[-3::-1], 16), WHITE)
    ]


def _lava(color):
    seams = (
        "M-20,-150 L-6,-96 L-44,-56 L-30,0 L-72,44 L-58,96 L-80,130 M-6,-96 L44,-70 L84,-84 M44,-70 L36,-14 L-30,0 "
        "M36,-14 L72,34 L120,28 M72,34 L36,84 L46,140 M36,84 L-58,96 M-44,-56 L-100,-50 M-72,44 L-120,30")
    return [line(seams, color, 24, .25), line(seams, color, 11), line(seams, YELLOW, 4)]


def _clouds(color):
    return [[line(ellipse(0, 128, 132 - 13 * i), paint, 14) for i, paint in enumerate((color, YELLOW, "#9be8b0"))],
            [
                shape(puff(*cloud), WHITE, 0, 7, 0)
                for cloud in ((-74, 72, 46, 26), (76, 76, 44, 26), (38, -62, 36, 17), (0, 126, 60, 22))
            ], [fill(star(*at), YELLOW, outline=3) for at in ((-44, -42, 20), (4, -108, 13), (82, -16, 12))]]


def _stitches(color):
    slime = (
        "M-120,-160 H120 V-70 H84 Q70,-70 70,-44 a12,12 0 0 1 -24,0 Q46,-76 28,-72 Q16,-68 16,-22 a14,14 0 0 1 -28,0 "
        "Q-12,-72 -30,-74 Q-44,-74 -44,-56 a11,11 0 0 1 -22,0 Q-66,-80 -120,-70Z")
    patch = [fill(box(-27, -24, 54, 48, 7), "#e9a8d8", outline=3), line(box(-19, -16, 38, 32, 3), INK, 2.5, dash="5 7")]
    return [
        line("M-120,14 Q0,76 120,8", INK, 4),
        [line(f"M{x - 2},{33 - x * x / 430:.0f} l4,20", INK, 4) for x in range(-90, 91, 30)],
        group(patch, at=(-36, 94), rotate=14),
        group(patch, at=(72, -2), rotate=-20, scale=.6),
        shape(slime, color, 4, 6, 0)
    ]


# Stage: pattern, then the shell and pattern colours of the plain egg and of the rare one.
DESIGNS = {
    1: (_clover, "#fff3c4", "#62bf45", "#38b56a", YELLOW),
    2: (_toadstool, "#fdeed2", RED, "#c9f5e4", "#8f55e0"),
    3: (_waves, "#fff0cf", "#3fd6d4", "#ffc4dc", "#7f8cf5"),
    4: (_zigzags, "#f6c568", "#cf5a38", "#3352b8", "#3352b8"),
    5: (_snowflakes, "#93d2f7", WHITE, "#a783f0", "#dff8ff"),
    6: (_lava, "#66425f", "#ff7326", "#d42f48", "#ffb52e"),
    7: (_clouds, "#8fd0ff", PINK, "#ff9fc8", "#a783f0"),
    8: (_stitches, "#9673cf", "#9be23f", "#47377e", "#4ff0c0"),
}


def _gilding(jewel):
    belt = "M-120,2 Q0,52 120,2 V30 Q0,82 -120,30Z"
    cup = poly(_below(112, 22, 13), 6)
    cap = poly([(-90, -160), (90, -160), (62, -98), (40, -114), (24, -88), (0, -108), (-24, -88), (-40, -114),
                (-62, -98)], 4)
    return [[shape(d, GOLD, 4, 5, .6) for d in (belt, cup, cap)],
            mirrored([shape(ellipse(x, y, 7.5), WHITE, 3, 3) for x, y in ((52, 37), (76, 31), (98, 24))]),
            shape(star(0, 42, 42, 8, .74), GOLD, 4, 5),
            shape(poly([polar(0, 42, 25, a) for a in range(0, 360, 60)], 3), jewel, 4, 8, .8),
            sparkle(-8, 34, 11)]


def whole_egg(stage, rare=False):
    """The egg, centred on the origin."""
    pattern, *colors = DESIGNS[stage]
    base, marks = colors[2:] if rare else colors[:2]
    crescent = fill(
        box(-130, -160, 260, 320) + " M-12,-164 C-74,-164 -125,-62 -125,12 C-125,82 -74,124 -12,124 "
        "C52,124 99,82 99,12 C99,-62 50,-164 -12,-164Z", "#4a2070", .2)
    return [
        shape(SHELL, base, 0, 0, .35,
              [pattern(marks), rare and _gilding(STAGES[stage].accent if stage != 1 else RED), crescent]),
        gloss(-52, -84, 26, 10, -56, .75),
        gloss(-75, -44, 7, 6, 0, .75),
        line(SHELL, INK, 7), rare
        and [sparkle(*at, "#fffbd0", outline=2.5) for at in ((72, -96, 20), (-94, 78, 15), (94, -58, 10))]
    ]


def half(stage, rare, side):
    edge = -130 if side == "l" else 130
    return [
        clip(poly(SPLIT + [(edge, 152), (edge, -152)]), whole_egg(stage, rare)),
        clip(SHELL, line("M" + " L".join(f"{x},{y}" for x, y in SPLIT), INK, 6))
    ]


def crack():
    d = (
        "M" + " L".join(f"{x},{y}" for x, y in SPLIT) + " M16,-92 L42,-96 L54,-76 M-16,-56 L-46,-62 L-58,-36 L-84,-30 "
        "M18,-20 L50,-28 L66,0 L96,6 M66,0 L60,24 M-14,16 L-48,28 L-60,56 L-92,62 M18,54 L48,68 L54,94 L76,102 M-12,92 L-42,104 L-50,124"
    )
    return clip(SHELL, line(d, "#fff6b8", 11, .85), line(d, INK, 5.5))


def nest():
    """The front of a straw nest, 420 by 150."""
    rng = random.Random(5)
    straw = "#dba24e"
    bowl = "M26,36 Q36,12 70,24 Q210,78 350,24 Q384,12 394,36 Q394,140 210,142 Q26,140 26,36Z"

    def strand():
        x, depth, length = rng.uniform(10, 340), rng.uniform(0, 84), rng.uniform(50, 90)
        y0, y1 = (58 + depth - (at - 210)**2 / 900 + rng.uniform(-9, 9) for at in (x, x + length))
        d = f"M{x:.0f},{y0:.0f} Q{x + length / 2:.0f},{(y0 + y1) / 2 + 9:.0f} {x + length:.0f},{y1:.0f}"
        return line(d, shade(straw, .55), 9) + line(d, mix(YELLOW, shade(straw), depth / 100 + rng.uniform(0, .2)), 5.5)

    tufts = [tube(d, "#f0c463", 5, 3) for d in ("M40,40 L10,22", "M36,62 L8,60", "M56,30 L40,8", "M62,104 L34,112")]
    return [
        mirrored(tufts, x=210),
        shape(bowl, shade(straw), 6, 10, 0, [strand() for _ in range(110)]),
        shape(leaf(88, 66, 50, 96), GREEN, 3.5, 4),
        shape(leaf(88, 66, 108, 106), LEAF, 3.5, 4),
        shape(leaf(330, 78, 372, 92), GREEN, 3.5, 4),
        [shape(ellipse(*polar(88, 66, 11, a), 8), WHITE, 3, 2) for a in range(0, 360, 72)],
        shape(ellipse(88, 66, 7), GOLD, 3, 2)
    ]


def art():
    for stage in DESIGNS:
        for rare in (False, True):
            name = f"egg{stage}_rare" if rare else f"egg{stage}"
            yield f"{name}.png", svg(WIDTH, HEIGHT, group(whole_egg(stage, rare), at=(WIDTH / 2, HEIGHT / 2)))
            for side, offset in HALF_OFFSETS.items():
                yield f"{name}_{side}.png", svg(160, HEIGHT, group(half(stage, rare, side),
                                                                   at=(80 - offset, HEIGHT / 2)))
    yield "egg_crack.png", svg(WIDTH, HEIGHT, group(crack(), at=(WIDTH / 2, HEIGHT / 2)))
    yield "egg_nest.png", svg(420, 150, nest())
