"""What flies about in a battle: blows, debris, the treasure chest and the broken heart."""
import math

from art.kit.ink import (CREAM, DARK_WOOD, GOLD, INK, PINK, RED, WHITE, WOOD, YELLOW, box, clip, ellipse, fill, gloss, glow,
                         group, heart, leaf, line, linear, mirrored, polar, poly, radial, shape, svg)


def claw():
    """One gash, from top to bottom."""
    gash = "M50,4 Q104,200 34,416 Q40,210 50,4Z"
    return svg(110, 420, glow(55, 210, 55, RED, .7, 210), fill(gash, RED, outline=5),
               fill("M54,70 Q82,200 44,350 Q50,210 54,70Z", CREAM))


def jaw():
    def gum(x):
        return 46 + ((x - 220) / 220)**2 * 62

    teeth = [shape(poly([(x - 30, gum(x) - 8), (x + 30, gum(x) - 8), (x + (220 - x) * .06, gum(x) + length)], 9), WHITE, 5, 7)
             for x, length in ((48, 66), (392, 66), (106, 122), (334, 122), (164, 72), (276, 72), (220, 72))]
    return svg(440, 200, teeth, shape("M8,112 Q30,6 220,6 Q410,6 432,112 Q350,50 220,50 Q90,50 8,112Z", RED, 5, 7))


def bolt():
    d = poly([(92, 0), (136, 0), (92, 130), (132, 122), (70, 268), (104, 262), (34, 436), (56, 300), (22, 306), (72, 164),
              (36, 170)], 2)
    return svg(160, 440, line(d, WHITE, 26, .14), line(d, WHITE, 12, .3), fill(d, WHITE))


def crater():
    def crack(angle, reach):
        ridge = [(0, -22), (.5, -3), (.62, -9), (1, 0), (.66, -2), (.5, 7), (0, 22)]
        return fill(poly([polar(0, 0, 70 + t * (reach - 70), angle + turn) for t, turn in ridge]), INK)

    cracks = [crack(a, 205 + 40 * math.sin(a)) for a in range(8, 360, 40)]
    return svg(500, 150, group(cracks, fill(ellipse(0, 0, 96), INK), at=(250, 75), scale=(1, .29), opacity=.6))


def chest_body():
    planks = [line(f"M20,{y} H280", DARK_WOOD, 3, .6) for y in (186, 220)]
    return [
        shape(poly([(26, 146), (274, 146), (262, 262), (38, 262)], 12), WOOD, 6, 10, .2, planks),
        mirrored(shape(poly([(54, 146), (86, 146), (90, 264), (62, 264)], 4), GOLD, 5, 5), x=150),
        shape(box(18, 136, 264, 26, 10), GOLD, 6, 6),
        shape(poly([(122, 134), (178, 134), (178, 186), (150, 208), (122, 186)], 9), YELLOW, 5, 6),
        fill(ellipse(150, 162, 9), INK), fill(poly([(150, 160), (157, 186), (143, 186)], 2), INK),
    ]


def closed_chest():
    lid = "M24,142 Q20,46 92,46 H208 Q280,46 276,142Z"
    return svg(300, 270, shape(lid, WOOD, 6, 10, .4, [line(f"M20,{y} H280", DARK_WOOD, 3, .6) for y in (78, 110)]),
               mirrored(shape("M54,142 Q50,62 84,44 H112 Q84,66 86,142Z", GOLD, 5, 5), x=150),
               shape(poly([(150, 70), (170, 94), (150, 118), (130, 94)], 4), RED, 5, 5, .7), chest_body())


def open_chest():
    return svg(300, 270, shape(poly([(42, 112), (22, 14), (278, 14), (258, 112)], 20), GOLD, 6, 6),
               fill(poly([(58, 108), (44, 32), (256, 32), (242, 108)], 12), linear("#8c2447", "#e0506a"), outline=4),
               fill(poly([(44, 106), (256, 106), (276, 144), (24, 144)], 5), linear("#ffb13b", "#fffbe0"), outline=6),
               glow(150, 112, 125, "#fffbe0", .95, 80), chest_body())


def heart_half(side):
    tear = [(110, 0), (110, 58), (92, 86), (124, 112), (98, 142), (116, 164), (110, 220)]
    whole = heart(110, 106, 98)
    return svg(220, 220, clip(poly(tear + [(side, 220), (side, 0)]), shape(whole, RED, 8, 14), gloss(58, 62, 22, 12),
                              clip(whole, line(poly(tear)[:-1], INK, 10))))


def moth():
    """All that an empty chest holds."""
    wings = [shape(leaf(96, 100, 14, 152, .42), "#b9a8d6", 5, 6),
             shape("M98,98 Q60,18 16,40 Q0,104 98,108Z", "#ddd0f0", 5, 7), fill(ellipse(44, 66, 11), PINK, outline=3),
             line("M94,70 Q88,42 72,36", INK, 5)]
    return svg(200, 170, mirrored(wings, x=100), shape(ellipse(100, 118, 16, 32), CREAM, 5, 5),
               shape(ellipse(100, 84, 25, 22), CREAM, 5, 5), mirrored(fill(ellipse(90, 82, 4, 6), INK), x=100),
               line("M95,95 Q100,91 105,95", INK, 3))


def art():
    pictures = {
        "claw": claw(),
        "jaw": jaw(),
        "bolt": bolt(),
        "crater": crater(),
        "rock": svg(48, 48, shape(poly([(6, 20), (22, 5), (42, 14), (43, 34), (20, 43)], 5), WHITE, 4, 7, 0)),
        "plus": svg(48, 48, line("M24,9 V39 M9,24 H39", WHITE, 13)),
        "vignette": svg(160, 240, fill(box(0, 0, 160, 240), radial((.5, WHITE, 0), (1, WHITE, .9), radius=.68))),
        "chest": closed_chest(),
        "chest_open": open_chest(),
        "heart_left": heart_half(0),
        "heart_right": heart_half(220),
        "moth": moth(),
    }
    for name, picture in pictures.items():
        yield f"dungeon/dungeon_{name}.png", picture
