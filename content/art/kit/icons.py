"""The icons. Each is drawn round the origin within 50 each way; `icon` places one at any size."""
from art.kit.ink import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, GREY, INK, LEAF, ORANGE, PINK, PURPLE, RED, SKY, STEEL,
                         TEAL, WHITE, WOOD, YELLOW, box, egg, ellipse, fill, gloss, group, heart, leaf, line, linear,
                         mirrored, polar, poly, puff, shade, shape, sparkle, star, svg, text, tube)


def _solid(d, color, *inside):
    return shape(d, color, 5, 7, inside=inside)


def _glyph(d, color=WHITE, width=16):
    return [group(line(d, INK, width + 11), at=(0, 3)), tube(d, color, width, 5.5)]


def coin():
    return [
        _solid(ellipse(0, 0, 43), GOLD),
        fill(ellipse(0, 0, 30), shade(GOLD, 0.14)),
        line(ellipse(0, 0, 30), shade(GOLD, 0.42), 3.5),
        fill(star(0, 3.5, 23), shade(GOLD, 0.45)),
        fill(star(0, 0, 23), "#fff3a0"),
        gloss(-24, -26, 9, 4, -45)
    ]


def coins():
    return [group(coin(), at=at, scale=0.62) for at in ((0, -19), (-20, 14), (20, 18))]


def food():
    bone = [
        tube("M0,0 V34", CREAM, 11, 5),
        mirrored(shape(ellipse(8, 41, 9), CREAM, 5, 3)),
        fill(ellipse(0, 36, 6, 8), CREAM)
    ]
    meat = "M0,-50 C40,-50 38,-6 12,18 Q0,24 -12,18 C-38,-6 -40,-50 0,-50Z"
    return group(bone, _solid(meat, "#e0773a", line("M2,-28 l14,7 M-1,-14 l14,7", "#9c4426", 4)),
                 gloss(-15, -31, 9, 4.5, -55), rotate=42, at=(0, -1))


def stamina():
    return [
        _solid(poly([(-8, -46), (28, -46), (11, -13), (36, -13), (-17, 50), (-5, 9), (-33, 9)], 5), YELLOW),
        line("M-3,-36 L-16,-6", WHITE, 4, 0.9)
    ]


def sword(blade=STEEL):
    return [
        _solid(poly([(0, -60), (13, -43), (11, 20), (-11, 20), (-13, -43)], 3), blade,
               fill(box(0, -60, 20, 90), shade(blade), .6)),
        tube("M0,24 V44", RED, 9, 4.5),
        shape(box(-24, 16, 48, 12, 6), GOLD, 4.5, 4),
        shape(ellipse(0, 49, 7.5), GOLD, 4.5, 3)
    ]


def dagger():
    return group(_solid("M0,-58 Q24,-22 12,8 H-12 Q-24,-22 0,-58Z", STEEL, fill(box(0, -60, 24, 80), shade(STEEL), .7)),
                 tube("M0,14 V36", PURPLE, 10, 4.5), line("M-4,22 l8,-3 M-4,30 l8,-3", INK, 2.5),
                 shape(box(-19, 5, 38, 10, 5), GOLD, 4.5, 3), tube(ellipse(0, 46, 8), GOLD, 4.5, 3.5), rotate=45)


def shield():
    d = "M0,-44 Q18,-33 38,-33 Q43,24 0,46 Q-43,24 -38,-33 Q-18,-33 0,-44Z"
    return [
        _solid(d, GOLD),
        group(_solid(d, BLUE, fill(box(0, -50, 50, 100), INK, 0.14)), scale=0.72),
        sparkle(0, -2, 17)
    ]


def lock():
    return [
        tube("M-19,-4 V-19 A19,19 0 0 1 19,-19 V-4", STEEL, 10, 5),
        _solid(box(-34, -9, 68, 53, 13), GOLD),
        fill(ellipse(0, 11, 8), INK),
        line("M0,14 V28", INK, 7),
        gloss(-22, 2, 6, 3)
    ]


def spotted_egg(color="#c9f3ee", spots=ORANGE):
    return [
        _solid(egg(0, 0, 35, 45), color,
               [fill(ellipse(*spot), spots) for spot in ((14, -18, 10), (-18, 8, 12), (17, 22, 9), (-6, 38, 6))]),
        gloss(-14, -24, 9, 4.5, -55)
    ]


def potion(color=RED):
    d = "M-11,-32 H11 V-17 A32,32 0 1 1 -11,-17Z"
    return [
        shape(box(-9, -47, 18, 16, 4), WOOD, 4.5, 3),
        _solid(d, "#e3f6ff", shape("M-40,2 Q-18,-8 0,1 T40,-1 V50 H-40Z", color, 0),
               fill(ellipse(10, 18, 5), WHITE, .6), fill(ellipse(-2, 29, 3), WHITE, .6)),
        shape(box(-16, -35, 32, 9, 4), WHITE, 4.5, 2),
        gloss(-18, 4, 9, 4, -60)
    ]


def gift():
    return [
        _solid(box(-34, -6, 68, 49, 7), RED, fill(box(-8, -9, 16, 60), GOLD), fill(box(-40, 0, 80, 9), INK, .25)),
        mirrored(shape("M0,-20 C6,-52 38,-48 28,-27 Q20,-18 0,-20Z", GOLD, 5, 4)),
        _solid(box(-41, -21, 82, 22, 6), RED, fill(box(-9, -24, 18, 30), GOLD))
    ]


def trophy():
    return [
        mirrored(tube("M26,-30 H40 Q42,-2 18,2", GOLD, 5, 4.5)),
        _solid(box(-7, 8, 14, 24), GOLD),
        _solid(box(-25, 28, 50, 16, 5), DARK_WOOD),
        _solid("M-29,-42 H29 Q31,14 0,16 Q-31,14 -29,-42Z", GOLD),
        fill(star(0, -16, 15), WHITE, .9)
    ]


def paw(color=CREAM):
    return [
        fill("M0,-3 C12,-3 26,20 12,22 Q0,18 -12,22 C-26,20 -12,-3 0,-3Z", color),
        mirrored(fill(ellipse(8, -16, 6.5, 8.5), color), fill(ellipse(21, -4, 6, 7.5), color))
    ]


def book():
    return group(
        shape(box(-33, 18, 68, 26, 8), CREAM, 5, 4),
        fill(poly([(10, 30), (24, 30), (24, 49), (17, 43), (10, 49)]), RED, outline=3),
        _solid(box(-35, -43, 72, 73, 9), TEAL, fill(box(-40, -50, 18, 90), shade(TEAL, .4)),
               line("M-36,-28 h13 M-36,14 h13", GOLD, 5)), group(paw(YELLOW), at=(7, -8), scale=.85), rotate=-7)


def shop():
    awning = "M-34,-40 H34 L45,-10 " + "a9,10 0 0 1 -18,0 " * 5 + "Z"
    stripes = [
        fill(poly([(x * .74 - 7, -44), (x * .74 + 7, -44), (x + 9, -10), (x + 9, 4), (x - 9, 4), (x - 9, -10)]), WHITE)
        for x in (-18, 18)
    ]
    return [
        _solid(box(-36, -14, 72, 56, 5), CREAM),
        shape(box(-26, 10, 22, 32, 4), WOOD, 4, 0),
        shape(box(5, 10, 22, 18, 3), SKY, 4, 3),
        _solid(awning, RED, stripes)
    ]


def dungeon():
    joints = line("M0,-46 V-24 M-30,-32 L-17,-17 M30,-32 L17,-17 M-44,0 H-24 M44,0 H24 M-44,22 H-24 M44,22 H24", INK, 3,
                  .55)
    return [
        _solid("M-43,42 V-2 A43,41 0 0 1 43,-2 V42Z", "#a89cc4", joints),
        fill("M-24,42 V0 A24,24 0 0 1 24,0 V42Z", linear("#1d1030", "#5c2f86"), outline=4.5),
        mirrored(fill("M4,13 L18,4 Q18,19 4,13Z", YELLOW))
    ]


def chat():
    return [
        _solid(
            "M-18,-36 H18 A26,26 0 0 1 44,-10 V-4 A26,26 0 0 1 18,22 H0 L-25,42 L-22,22 A26,26 0 0 1 -44,-4 V-10 A26,26 0 0 1 -18,-36Z",
            WHITE), [fill(ellipse(x, -7, 6.5), BLUE) for x in (-20, 0, 20)]
    ]


def gear():
    teeth = [polar(0, 0, r, 45 * i + a) for i in range(8) for r, a in ((33, -15), (45, -10), (45, 10), (33, 15))]
    return [_solid(poly(teeth, 3), STEEL), fill(ellipse(0, 0, 13), DARK_WOOD, outline=5)]


def hand():
    """Points up; the fingertip is at (-9, -47)."""
    d = ("M-18,4 V-37 A9,9 0 0 1 0,-37 V-14 Q10,-21 14,-10 Q24,-15 27,-4 Q38,-7 38,6 Q39,24 26,34 H-10 "
         "Q-24,22 -36,4 Q-36,-10 -18,4Z")
    return [
        _solid(d, WHITE),
        line("M0,-14 V0 M14,-10 V2 M27,-4 V5", INK, 3.5),
        shape(box(-15, 31, 46, 15, 6), RED, 5, 4)
    ]


def crown():
    return [
        _solid(poly([(-34, 32), (-42, -22), (-19, -2), (0, -33), (19, -2), (42, -22), (34, 32)], 4), GOLD,
               line("M-40,21 H40", shade(GOLD, .45), 3)),
        [shape(ellipse(x, y, 6.5), YELLOW, 4, 2) for x, y in ((-40, -24), (0, -35), (40, -24))],
        shape(ellipse(0, 6, 8), RED, 3.5, 3)
    ]


def skull():
    return [
        _solid("M-22,24 C-58,8 -44,-42 0,-42 C44,-42 58,8 22,24 V34 Q22,42 14,42 H-14 Q-22,42 -22,34Z", CREAM),
        mirrored(fill(ellipse(17, -3, 11, 12), INK), line("M7,31 V41", INK, 4)),
        fill(poly([(0, 10), (6, 20), (-6, 20)], 2), INK)
    ]


def chest():
    bands = mirrored(fill(box(20, -50, 11, 100), GOLD, outline=3))
    return [
        _solid(box(-42, -4, 84, 42, 6), WOOD, bands),
        _solid("M-43,0 V-12 Q-43,-36 -20,-36 H20 Q43,-36 43,-12 V0Z", WOOD, bands),
        shape(box(-10, -10, 20, 25, 6), GOLD, 4, 3),
        line("M0,-1 V6", INK, 5)
    ]


def folded_map():
    d = poly([(-43, -30), (-15, -39), (15, -30), (43, -39), (43, 31), (15, 40), (-15, 31), (-43, 40)], 3)
    return [
        _solid(d, CREAM, fill(puff(-14, 8, 24, 18), GREEN, .7), fill(box(-15, -50, 30, 100), INK, .12)),
        line("M-29,20 Q-18,-12 0,4 T18,-4", DARK_WOOD, 4, dash="1 8"),
        line("M19,-22 l14,14 m0,-14 l-14,14", RED, 6)
    ]


def ticket():
    d = "M-44,-26 H44 V-9 A9,9 0 0 0 44,9 V26 H-44 V9 A9,9 0 0 0 -44,-9Z"
    return group(_solid(d, PINK), line("M22,-19 V21", INK, 3, .6, "4 7"), fill(star(-8, 0, 17), WHITE), rotate=-18,
                 scale=.95)


def friends():

    def figure(color):
        return [
            _solid("M-26,36 Q-26,4 0,4 Q26,4 26,36Z", color),
            _solid(ellipse(0, -14, 19), "#ffdcb8"),
            mirrored(fill(ellipse(7, -15, 2.6, 3.6), INK)),
            line("M-4,-6 q4,4 8,0", INK, 2.5)
        ]

    return [group(figure(PINK), at=(20, -6), scale=.9), group(figure(BLUE), at=(-16, 6))]


def gem(color=BLUE):
    return [
        _solid(poly([(-24, -33), (24, -33), (44, -9), (0, 42), (-44, -9)], 4), color,
               fill(poly([(-44, -9), (-24, -33), (24, -33), (44, -9)]), WHITE, .35),
               fill(poly([(17, -9), (44, -9), (0, 42)]), INK, .2),
               line("M-44,-9 H44 M-24,-33 L-17,-9 L0,-33 L17,-9 L24,-33 M-17,-9 L0,42 L17,-9", WHITE, 2.5, .7))
    ]


def flame():
    d = "M2,-47 C8,-24 36,-16 36,12 A36,33 0 0 1 -36,12 Q-36,-8 -24,-22 Q-21,-11 -14,-9 Q-16,-32 2,-47Z"
    return [_solid(d, "#ff6a35"), group(fill(d, YELLOW), at=(0, 16), scale=.5)]


ICONS = {
    "gold":
    coin,
    "coins":
    coins,
    "food":
    food,
    "stamina":
    stamina,
    "shield":
    shield,
    "lock":
    lock,
    "egg":
    spotted_egg,
    "dagger":
    dagger,
    "potion":
    potion,
    "gift":
    gift,
    "trophy":
    trophy,
    "book":
    book,
    "shop":
    shop,
    "dungeon":
    dungeon,
    "chat":
    chat,
    "gear":
    gear,
    "hand":
    hand,
    "crown":
    crown,
    "skull":
    skull,
    "chest":
    chest,
    "map":
    folded_map,
    "ticket":
    ticket,
    "friends":
    friends,
    "gem":
    gem,
    "fire":
    flame,
    "egg_rare":
    lambda: [spotted_egg(GOLD, PINK), sparkle(31, -31, 16, outline=3)],
    "heart":
    lambda: [_solid(heart(0, 2, 44), RED), gloss(-24, -18, 9, 5, -45)],
    "attack":
    lambda: group(sword(), rotate=45),
    "battle":
    lambda: mirrored(group(sword(), rotate=42, scale=.95)),
    "exp":
    lambda: [_solid(star(0, 0, 47, 8, .78), TEAL), text("XP", 0, 0, 36)],
    "star":
    lambda: [_solid(star(0, 4, 50), GOLD), gloss(-9, -11, 8, 3.5, -55)],
    "star_empty":
    lambda: shape(star(0, 4, 50), GREY, 5, 7, .2),
    "paw":
    lambda: [_solid(ellipse(0, 0, 43), ORANGE), group(paw(), scale=1.15)],
    "quest":
    lambda: [
        _solid(box(-30, -36, 60, 72), CREAM), [shape(box(-39, y, 78, 15, 7), "#ecc98a", 5, 4) for y in (-45, 30)],
        line("M0,-18 V3 M0,18 v.1", RED, 11)
    ],
    "alert":
    lambda: [_solid(ellipse(0, 0, 42), RED), line("M0,-22 V4 M0,23 v.1", WHITE, 13)],
    "question":
    lambda: [_solid(ellipse(0, 0, 42), BLUE), text("?", 0, 0, 62, outline=0)],
    "evolve":
    lambda: [
        _solid(poly([(0, -46), (38, -2), (17, -2), (17, 42), (-17, 42), (-17, -2), (-38, -2)], 6), GREEN),
        sparkle(34, 25, 14, YELLOW, outline=3),
        sparkle(-34, -32, 12, YELLOW, outline=3)
    ],
    "arrow":
    lambda: _solid(poly([(47, 0), (3, 40), (3, 18), (-42, 18), (-42, -18), (3, -18), (3, -40)], 7), GOLD),
    "leaf":
    lambda: [_solid(leaf(-32, 32, 40, -40, .5), GREEN),
             line("M-40,40 L16,-16", shade(LEAF), 5)],
    "music":
    lambda: [
        _glyph("M-14,24 V-28 L32,-36 V16", width=7),
        [shape(ellipse(x, y, 15, 12), WHITE, 5, 3) for x, y in ((-25, 27), (21, 19))]
    ],
    "sound":
    lambda: [
        _solid(poly([(-42, -15), (-22, -15), (4, -38), (4, 38), (-22, 15), (-42, 15)], 5), WHITE),
        _glyph("M18,-12 Q26,0 18,12 M31,-26 Q48,0 31,26", width=5)
    ],
    "back":
    lambda: _glyph("M-8,-36 L-32,-14 L-8,8 M-28,-14 H10 A23,23 0 0 1 10,32 H-6", width=14),
    "cross":
    lambda: _glyph("M-25,-25 L25,25 M25,-25 L-25,25", width=18),
    "left":
    lambda: _glyph("M12,-30 L-18,0 L12,30", width=19),
    "right":
    lambda: _glyph("M-12,-30 L18,0 L-12,30", width=19),
    "plus":
    lambda: _glyph("M-30,0 H30 M0,-30 V30", width=19),
    "check":
    lambda: _glyph("M-30,2 L-9,24 L31,-24", width=18),
    "done":
    lambda: _glyph("M-32,2 L-10,26 L33,-26", GREEN, 20),
    "menu":
    lambda: _glyph("M-29,-26 H29 M-29,0 H29 M-29,26 H29", width=11),
}


def icon(name, x, y, size=96):
    """The icon centred on (x, y), `size` across."""
    return group(ICONS[name](), at=(x, y), scale=size / 104)


def art():
    for name in ICONS:
        yield f"kit/kit_icon_{name}.png", svg(96, 96, icon(name, 48, 48))
