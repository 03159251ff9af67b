"""Quest items, elemental stones and the store's packs, each drawn round the origin within 50 each way."""
from art.kit import icons
from art.kit.ink import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE,
                         WOOD, YELLOW, box, egg, ellipse, fill, gloss, glow, group, heart, leaf, line, mirrored, polar,
                         poly, puff, shade, shape, sparkle, star, svg, tube)

DROP = "M0,-46 C10,-24 35,-8 35,13 A35,32 0 0 1 -35,13 C-35,-8 -10,-24 0,-46Z"


def clover():
    return [
        tube("M0,0 Q4,34 20,44", LEAF, 6),
        [
            group(shape(heart(0, -22, 22), GREEN, inside=fill(heart(0, -15, 11), "#c6f08a")), rotate=a, at=(0, -5))
            for a in (45, 135, 225, 315)
        ]
    ]


def honey_pot():
    return [
        tube("M8,-24 L30,-44", WOOD, 6),
        shape("M-24,-22 H24 C52,-4 44,42 20,42 H-20 C-44,42 -52,-4 -24,-22Z", "#d9824a"),
        shape(poly([polar(0, 20, 15, a) for a in range(30, 390, 60)], 2), CREAM, 3, 2),
        shape(
            "M-24,-32 H24 Q36,-26 28,-14 Q22,-14 22,-6 a6,6 0 0 1 -12,0 Q8,-16 -6,-13 V-6 a7,8 0 0 1 -15,0 V-13 Q-38,-18 -24,-32Z",
            GOLD),
        gloss(-14, -25, 8, 2.5, 0)
    ]


def acorn():
    return group(
        tube("M0,-30 Q0,-42 8,-44", DARK_WOOD, 6), shape("M-29,-8 H29 Q32,30 0,46 Q-32,30 -29,-8Z", "#eaa648"),
        gloss(-16, 14, 9, 3.5, 70),
        shape("M-36,-2 Q-38,-34 0,-34 Q38,-34 36,-2 Q0,8 -36,-2Z", "#9a5a38",
              inside=[line(f"M{x},-36 l30,44 M{-x},-36 l-30,44", INK, 2, .35) for x in range(-52, 30, 15)]), rotate=15)


def glow_shroom():
    return [
        glow(0, -8, 56, "#7fffe0"),
        shape("M-11,-4 H11 Q20,44 0,44 Q-20,44 -11,-4Z", CREAM),
        shape(
            "M-43,4 Q-38,-42 0,-42 Q38,-42 43,4 Q0,20 -43,4Z", "#3fe0c8",
            inside=[fill(ellipse(*dot), "#f0ffd9") for dot in ((-20, -16, 8), (10, -26, 7), (24, -4, 7), (-2, -2, 5))])
    ]


def spiral_shell():
    return group([
        shape(ellipse(0, y, rx, ry), color)
        for y, rx, ry, color in ((-38, 8, 11, CREAM), (-26, 18, 11, "#ffb59a"), (-11, 28, 13, CREAM))
    ], shape("M-35,2 Q0,-14 35,-2 Q40,28 0,50 Q-30,28 -35,2Z", "#ffb59a", inside=line("M-20,0 Q-16,24 -2,44", CREAM,
                                                                                      5)),
                 shape(leaf(24, 4, 3, 40, .4), "#e0567a", 3, -3), rotate=35)


def pearl():
    return [
        shape(puff(0, -10, 38, 30, 10), "#c9b0f5",
              inside=[line(f"M0,24 L{x},-46", PURPLE, 2.5, .6) for x in (-60, -26, 0, 26, 60)]),
        shape("M-44,16 Q0,2 44,16 Q36,43 0,43 Q-36,43 -44,16Z", "#b394ea"),
        shape(ellipse(0, 4, 22), "#ffb8d4", shine=.9),
        gloss(-8, -5, 6, 4)
    ]


def cactus_fruit():
    return group(
        shape(star(0, -32, 18, 7, .6), YELLOW, 3.5, 3),
        shape(
            egg(0, 6, 31, 38), "#e8488a", inside=[
                line(f"M{x - 3},{y - 4} l3,4 l3,-4", CREAM, 2.5)
                for x, y in ((0, -12), (-16, 4), (15, 4), (0, 18), (-14, 30), (16, 28))
            ]), mirrored(shape(leaf(0, 44, 34, 28), GREEN, 3.5, 3)), rotate=14)


def amber():
    return [
        shape(DROP, "#ffa426", depth=9,
              inside=[fill(leaf(-10, 30, 14, -2), "#b5541c", .7),
                      line("M-14,35 L8,6", "#ffd98a", 2)]),
        gloss(-17, 2, 11, 4, -60)
    ]


def bell(color=STEEL, bow=RED):
    return [
        shape(ellipse(0, 36, 10), GOLD),
        shape("M0,-34 C34,-34 22,8 38,22 Q42,34 28,34 H-28 Q-42,34 -38,22 C-22,8 -34,-34 0,-34Z", color,
              inside=line("M-40,19 H40", shade(color, .45), 4)),
        gloss(-14, -6, 10, 3.5, -78),
        mirrored(shape(poly([(0, -34), (24, -47), (24, -22)], 6), bow, 3.5, 3)),
        shape(ellipse(0, -34, 7), bow, 3.5, 2)
    ]


def mitten():
    return group(
        shape("M-20,28 L-38,0 Q-38,-16 -21,-6 Q-26,-44 4,-44 Q36,-44 26,28Z", RED,
              inside=[group(line("M0,-12 V12", WHITE, 3.5), at=(4, -10), rotate=a) for a in (0, 60, 120)]),
        shape(puff(3, 33, 26, 7, 10), WHITE), rotate=16)


def coal():
    seams = "M-36,-4 L-12,4 L0,-16 L22,-22 M-12,4 L-4,24 L22,16 L38,22 M0,-16 L-8,-34"
    return [
        glow(0, 0, 58, ORANGE),
        shape(poly([(-40, 0), (-22, -32), (14, -37), (40, -10), (35, 28), (0, 39), (-30, 29)], 7), "#5c4260",
              inside=[line(seams, "#ff6a2e", 8), line(seams, YELLOW, 3)])
    ]


def pepper():
    return [
        tube("M20,-26 Q22,-42 36,-43", LEAF, 6),
        shape("M2,-24 Q22,-36 36,-14 C38,28 -10,52 -44,32 C-10,24 -4,2 2,-24Z", RED),
        shape(puff(20, -25, 16, 6, 6), GREEN, 3.5, 3),
        gloss(8, 2, 11, 3, -62),
        group(icons.flame(), at=(-28, -10), scale=.36)
    ]


def feather():
    return group(
        shape("M0,-56 Q26,-34 22,-6 L12,-2 L21,4 Q16,28 0,34 Q-22,22 -23,-10 L-13,-12 L-21,-20 Q-16,-44 0,-56Z", GOLD,
              inside=line("M0,-20 l12,-12 M0,16 l12,-10 M0,4 l-13,-10 M0,-28 l-9,-9", shade(GOLD, .4), 2)),
        line("M0,-34 V54", INK, 4), rotate=38)


def candy():
    stripes = [
        line(f"M{x - 10},-34 Q{x + 10},0 {x - 4},34", color, 13)
        for x, color in zip(range(-24, 30, 12), (RED, ORANGE, YELLOW, GREEN, BLUE))
    ]
    return group(mirrored(shape(poly([(18, 0), (48, -21), (43, 0), (48, 21)], 4), PINK)),
                 shape(ellipse(0, 0, 28, 25), WHITE, inside=stripes), gloss(-10, -13, 8, 3.5), rotate=-28)


def odd_button():
    return [
        shape(ellipse(0, 0, 41), PURPLE),
        shape(ellipse(0, 0, 29), "#b98af0", 3, -5, 0),
        [fill(ellipse(*polar(0, 0, 15, a), 6), INK) for a in (30, 120, 210, 300)],
        tube("M7,-13 L-7,13 M-13,-7 L13,7 Q34,18 30,42", "#9be23f", 4, 2)
    ]


def bone():
    return group(
        shape("M-22,-9 H22 A14,14 0 1 1 43,0 A14,14 0 1 1 22,9 H-22 A14,14 0 1 1 -43,0 A14,14 0 1 1 -22,-9Z", CREAM),
        line("M-6,-8 v6 M2,-8 v5 M10,-8 v6", INK, 2, .5), rotate=-35)


def leaf_stone():
    return [
        shape(poly([(-40, -12), (-14, -42), (26, -36), (44, 4), (22, 40), (-28, 36)], 18), "#4fc04a", depth=9),
        fill(leaf(-18, 18, 22, -22, .5), "#e0ffb0"),
        line("M-22,22 L10,-10 M-6,6 v-11 M-6,6 h11", LEAF, 3),
        gloss(-21, -22, 9, 4, -48)
    ]


def tide_stone():
    return [
        shape(DROP, BLUE, depth=9),
        line("M-20,24 Q-14,0 6,2 Q18,6 12,16 Q6,20 2,15 M-20,24 Q4,38 22,24", "#dff8ff", 5),
        gloss(-13, -12, 9, 3.5, -55)
    ]


def flame_stone():

    def shard(color):
        return shape(
            poly([(0, -86), (21, -58), (13, 0), (-13, 0), (-21, -58)], 3), color, inside=[
                fill(poly([(0, -86), (-21, -58), (-13, 0), (-2, 0), (-4, -54)]), YELLOW, .5),
                line("M-21,-58 L-4,-54 L21,-58", YELLOW, 2)
            ])

    return [mirrored(group(shard(RED), at=(8, 38), rotate=32, scale=.68)), group(shard("#ff7326"), at=(0, 41))]


def star_stone():
    facets = [fill(poly([(0, 3), polar(0, 3, 40, a), polar(0, 3, 22, a + 36)]), INK, .22) for a in range(0, 360, 72)]
    return [
        shape(star(0, 3, 53, inner=.6), GOLD),
        shape(star(0, 3, 37, inner=.58), "#b070ff", 3, 0, .8, facets),
        sparkle(-6, -5, 11)
    ]


STONES = ((leaf_stone, "#c6ff8a"), (tide_stone, "#9fe6ff"), (flame_stone, "#ffb060"), (star_stone, "#f0c0ff"))
QUEST_ITEMS = (clover, honey_pot, acorn, glow_shroom, spiral_shell, pearl, cactus_fruit, amber, bell, mitten, coal,
               pepper, feather, candy, odd_button, bone)


def food_basket():
    weave = [[line(f"M-46,{y} H46", DARK_WOOD, 2, .6) for y in (22, 33)],
             [line(f"M{x},8 L{x * .8},46", DARK_WOOD, 2, .6) for x in range(-30, 31, 15)]]
    return [
        tube("M-36,8 C-38,-58 38,-58 36,8", WOOD, 6),
        group(icons.food(), at=(14, -14), scale=.62, rotate=-12),
        shape(ellipse(-20, -5, 18), RED),
        shape(leaf(-20, -21, -8, -35), GREEN, 3, 2),
        gloss(-27, -11, 5, 3),
        shape(poly([(-43, 8), (43, 8), (33, 46), (-33, 46)], 8), "#dba24e", inside=weave),
        shape(box(-47, 2, 94, 12, 6), WOOD),
        shape(poly([(-22, 2), (20, 2), (0, 28)], 3), WHITE, 3, 0, inside=line("M-9,0 V30 M7,0 V30 M-22,10 H22", RED, 5,
                                                                              .7))
    ]


def gold_pouch():
    return [
        shape("M-12,-18 L-26,-40 Q0,-48 26,-40 L12,-18Z", "#c9584a"),
        shape("M-13,-20 H13 C52,4 50,44 0,44 C-50,44 -52,4 -13,-20Z", "#c9584a"),
        tube("M-15,-19 H15 q10,2 14,12", GOLD, 4, 3),
        icons.icon("gold", -2, 15, 42),
        icons.icon("gold", 34, 34, 30),
        icons.icon("gold", -36, 37, 24)
    ]


def _open_chest(color, *contents):
    return [
        shape(poly([(-40, 4), (-36, -42), (36, -42), (40, 4)], 12), color),
        fill(box(-29, -33, 58, 36, 6), INK, .5), contents,
        shape(box(-44, 4, 88, 40, 6), color, inside=mirrored(fill(box(24, 0, 10, 50), GOLD, outline=2.5))),
        shape(box(-47, 1, 94, 11, 4), GOLD, 3.5, 3),
        shape(box(-9, 6, 18, 21, 5), GOLD, 3.5, 3),
        line("M0,13 v6", INK, 4)
    ]


def gold_chest():
    heap = ((0, -24), (-16, -14), (16, -15), (-29, -2), (29, -2), (-9, -2), (10, -3))
    return [_open_chest(WOOD, [icons.icon("gold", x, y, 29) for x, y in heap]), sparkle(36, -34, 12, outline=2)]


def stone_bundle():
    places = ((-29, -8), (29, -10), (-12, -20), (9, -14))
    return _open_chest(TEAL, [group(draw(), at=at, scale=.46) for (draw, _), at in zip(STONES, places)])


def art():
    for number, draw in enumerate(QUEST_ITEMS, 1001):
        yield f"ui007/i{number}.png", svg(128, 128, group(draw(), at=(64, 64), scale=1.15))
    for tier, (draw, light) in enumerate(STONES, 1):
        yield f"ui010/evol_item_elemental_{tier:02}.png", svg(128, 128, glow(64, 64, 64, light, 1),
                                                              group(draw(), at=(64, 64), scale=1.1),
                                                              sparkle(106, 24, 12, outline=2))
    for draw in (gold_pouch, gold_chest, stone_bundle, food_basket):
        yield f"kit/kit_{draw.__name__}.png", svg(160, 160, group(draw(), at=(80, 80), scale=1.5))
