"""Rocks, buildings and furniture for the backgrounds. The origin is at the foot."""
from art.kit import icons
from art.kit.ink import (CREAM, DARK_WOOD, GOLD, INK, ORANGE, RED, WHITE, WOOD, YELLOW, box, ellipse, fill, glow, group,
                         line, linear, mirrored, poly, puff, shade, shadow, sparkle, star, tint)
from art.scenery.brush import edge, lit, put, solid, stem

LAVA = linear("#ffd95a", "#ff7a26")


def rock(color="#a9a6bd", cap=None):
    top = fill(puff(-8, -62, 44, 16), cap) if cap else fill(poly([(-46, -30), (-22, -62), (20, -62),
                                                                  (4, -38)]), tint(color, .3))
    return [
        shadow(8, 0, 64, 10, .18),
        solid(poly([(-52, 2), (-44, -36), (-18, -62), (22, -58), (46, -26), (48, 2)], 12), color, 14, top),
        solid(poly([(28, 6), (36, -18), (58, -22), (70, 6)], 8), shade(color, .08))
    ]


def pebble(color):
    return [
        shadow(2, 1, 13, 4, .15),
        fill(ellipse(0, -3, 11, 6.5), shade(color, .18)),
        fill(ellipse(-1, -5, 8.5, 4.5), tint(color, .25))
    ]


def crystals(color):

    def shard(x, size, lean):
        return put(
            solid(poly([(-13, 0), (-19, -78), (0, -106), (19, -78), (13, 0)], 2), color, 0, [
                fill(poly([(0, -106), (3, -74), (2, 0), (20, 0), (20, -80)]), shade(color, .22)),
                line("M-11,-72 L-8,-30", WHITE, 4, .7)
            ], 2.5), x, 2, size, rotate=lean)

    return [
        shadow(0, 2, 50, 9, .15),
        lit(glow(0, -44, 96, color, .4), shard(-16, .66, -28), shard(18, .76, 24), shard(0, 1, -3),
            sparkle(16, -88, 10))
    ]


def spire(color, seam=None):
    d = poly([(-70, 4), (-48, -90), (-52, -140), (-26, -200), (-12, -290), (14, -276), (30, -180), (48, -150),
              (50, -80), (76, 4)], 10)
    return [
        shadow(6, 2, 88, 13),
        solid(d, color, 30, line("M-50,-90 l44,10 M-40,-160 l40,-8 M10,-50 l44,-8", shade(color, .4), 3)), seam
        and lit([
            line("M0,-220 L-12,-160 L10,-112 L-8,-60 L4,-4 M10,-112 L30,-96", *stroke)
            for stroke in ((seam, 16, .25), (seam, 6), (YELLOW, 2))
        ])
    ]


def mesa(color):
    strata = [
        line(f"M-150,{y} Q0,{y + 12} 150,{y - 4}", paint, 10, .6)
        for y, paint in ((-142, tint(color)), (-104, shade(color)), (-62, tint(color)))
    ]
    return solid(
        poly([(-140, 0), (-92, -56), (-80, -168), (10, -174), (20, -132), (72, -130), (88, -50), (140, 0)], 12), color,
        30, strata, 0)


def pyramid(color="#f3c070"):
    return [
        solid(poly([(-150, 0), (0, -170), (150, 0)], 4), color, 0,
              [[line(f"M-150,{y} H150", shade(color), 2, .6) for y in range(-130, 0, 22)],
               fill(box(-50, -180, 100, 44), YELLOW),
               fill(poly([(0, -170), (44, 0), (150, 0)]), "#a04a48", .35)], 0),
        fill(box(-36, -34, 20, 34, 3), "#8a4438")
    ]


def pot(color="#d9714a"):
    return [
        shadow(6, 0, 40, 8),
        solid("M-16,-66 H16 C52,-50 38,0 18,2 H-18 C-38,0 -52,-50 -16,-66Z", color, 10,
              [line("M-40,-36 H40", CREAM, 15),
               line("M-40,-32" + " l8,-8 l8,8" * 5, "#2f9ca4", 3.5)]),
        solid(box(-24, -76, 48, 13, 6), color, 4)
    ]


def fence(color="#f3dfb5", crooked=0):
    pickets = [
        put(solid(poly([(-9, 0), (-9, -58), (0, -72), (9, -58), (9, 0)], 3), color, 5, outline=2.4), x, 0,
            rotate=crooked * lean) for x, lean in ((-54, -1), (-18, .6), (18, -.4), (54, 1.2))
    ]
    return [
        shadow(0, 1, 76, 7, .14),
        [solid(box(-72, y, 144, 9, 3), shade(color, .15), 2, outline=2.4) for y in (-50, -24)], pickets
    ]


def window(x, y, w, h, color=YELLOW):
    return lit(glow(x, y, h * 1.3, color, .45),
               fill(f"M{x - w / 2},{y + h / 2} v{w / 2 - h} a{w / 2},{w / 2} 0 0 1 {w},0 v{h - w / 2}Z", color))


def windmill_sails():
    """About their hub."""
    sail = solid(box(2, -104, 27, 80, 3), CREAM, 3, line("M2,-84 h28 M2,-64 h28 M2,-44 h28 M15,-104 v80", "#c9a070", 2),
                 2)
    return [[group(sail, line("M0,0 V-106", DARK_WOOD, 5), rotate=a) for a in (28, 118, 208, 298)],
            solid(ellipse(0, 0, 8), WOOD, 2)]


def windmill(sails=True):
    return [
        solid(poly([(-44, 0), (-28, -124), (28, -124), (44, 0)], 4), "#fbeed2", 18),
        solid("M-37,-120 Q-22,-164 0,-172 Q22,-164 37,-120Z", RED),
        solid(box(-12, -34, 24, 34, 9), WOOD, 3),
        window(0, -66, 15, 22),
        sails and put(windmill_sails(), 0, -128)
    ]


def tower(wall, roof, height=150, light=YELLOW):
    return [
        solid(box(-26, -height, 52, height, 3), wall, 16, outline=2),
        line(f"M0,{-height - 76} v-24", edge(roof), 2),
        fill(poly([(0, -height - 102), (24, -height - 94), (0, -height - 86)]), GOLD),
        solid(
            f"M-37,{2 - height} Q-12,{-height - 30} 0,{-height - 80} Q12,{-height - 30} 37,{2 - height} Q0,{12 - height} -37,{2 - height}Z",
            roof, 10, outline=2),
        window(0, 36 - height, 15, 26, light)
    ]


def castle(wall, roof, light=YELLOW):
    return [
        put(tower(wall, roof, 190, light), 0, 0),
        put(tower(wall, roof, 170, light), -48, 0, .8),
        solid(box(-84, -76, 168, 76, 2), wall, 6, outline=2),
        put(tower(wall, roof, 120, light), -92, 0, .9),
        put(tower(wall, roof, 140, light), 84, 0, .9),
        window(0, -23, 34, 46, light)
    ]


def lighthouse():
    return [
        solid(poly([(-30, 0), (-18, -150), (18, -150), (30, 0)], 2), WHITE, 12,
              [line(f"M-40,{y} l80,-14", RED, 22) for y in (-22, -72, -120)], 2),
        window(0, -166, 28, 34),
        solid(box(-27, -154, 54, 8, 3), "#5a6fa8", 2, outline=2),
        solid(poly([(-25, -178), (0, -204), (25, -178)], 3), RED, 4, outline=2)
    ]


def sailboat():
    return [
        fill("M0,-12 V-74 Q30,-46 34,-12Z", WHITE),
        fill("M-5,-12 V-58 L-30,-12Z", "#ff8f9c"),
        solid("M-36,-8 H40 Q30,8 16,8 H-18 Q-30,6 -36,-8Z", WOOD, 4, outline=2)
    ]


def scallop(color="#ffc0b5"):
    return solid("M0,2 L-18,-12 Q-16,-28 0,-28 Q16,-28 18,-12Z", color, 3,
                 line("M0,0 V-26 M0,0 L-10,-24 M0,0 L10,-24", shade(color, .3), 1.6), 2)


def starfish(color=ORANGE):
    return group(solid(star(0, -8, 20, inner=.46, rounding=5), color, 3, fill(star(0, -8, 8), tint(color, .5)), 2),
                 scale=(1, .75))


def snowman():
    return [
        fill(ellipse(6, 0, 48, 9), "#7f92dc", .3),
        line("M-26,-48 L-54,-68 M26,-48 L54,-64", DARK_WOOD, 4),
        solid(ellipse(0, -30, 35, 32), WHITE),
        solid(ellipse(0, -76, 25, 23), WHITE),
        stem("M-20,-57 Q0,-48 20,-57 M12,-52 l5,20", RED, 7),
        mirrored(fill(ellipse(9, -81, 2.8), INK)),
        fill(poly([(0, -77), (-20, -71), (0, -69)]), ORANGE),
        solid("M-21,-92 Q0,-126 21,-92Z", "#9a7fe8", 4)
    ]


def column(color, height=280, trim=None, width=56):
    flutes = [line(f"M{x * width},0 V{-height}", shade(color, .25), 3) for x in (-.26, 0, .26)]
    blocks = ((.62, -34, 16), (.78, -22, 26), (.62, 14 - height, 16), (.8, -6 - height, 24))
    return [
        shadow(6, 3, width * 1.1, 11, .18),
        solid(box(-width / 2, -height, width, height), color, 20, flutes),
        [
            solid(box(-width * half, y, width * half * 2, h, 6), trim if trim and h < 20 else color, 6)
            for half, y, h in blocks
        ]
    ]


def cloud_bank(color=WHITE):
    return [
        fill(puff(x, y + 7, rx, ry, 9), "#c4c8f7") + fill(puff(x - 3, y, rx * .97, ry, 9), color)
        for x, y, rx, ry in ((40, -20, 44, 18), (-16, -28, 54, 26))
    ]


def sky_island(top):
    return [
        solid(poly([(-120, 0), (120, 0), (84, 54), (48, 62), (10, 122), (-34, 70), (-80, 56)], 12), "#c9a0c9", 22,
              outline=2),
        solid(puff(0, 0, 120, 14, 14), "#94dc8a", 6, outline=2), top
    ]


def gravestone(color="#a79ccb"):
    return [
        shadow(4, 0, 52, 9),
        put(
            solid("M-32,2 V-54 A32,32 0 0 1 32,-54 V2Z", color, 10, [
                put(icons.paw(shade(color, .35)), -2, -48, .7),
                line("M-16,-18 H12 M14,-84 l-6,12 l8,6", shade(color, .4), 3)
            ]), 0, 0, rotate=-7),
        solid(puff(0, 0, 38, 6, 10), "#6f9c55", 3, outline=2)
    ]


def lantern(light=YELLOW):
    """Hangs from the origin."""
    return [
        lit(glow(0, 36, 110, light, .55),
            fill(poly([(-18, 18), (18, 18), (13, 56), (-13, 56)]), tint(light, .3), outline=4),
            glow(0, 38, 16, WHITE, 1)),
        solid(poly([(0, -2), (25, 20), (-25, 20)], 3), "#54406a", 3),
        solid(box(-16, 54, 32, 8, 3), "#54406a", 2)
    ]


def lamp_post(light=YELLOW):
    return [
        shadow(0, 1, 30, 7),
        stem("M0,0 Q8,-110 0,-214 Q4,-256 40,-246 Q56,-238 52,-220", "#54406a", 9),
        solid(box(-14, -24, 30, 26, 6), "#54406a", 4),
        put(lantern(light), 52, -220)
    ]


def puddle(color):
    d = "M-70,0 C-76,-18 -30,-16 -10,-20 C30,-26 84,-12 68,4 C56,18 16,10 -8,15 C-40,20 -66,12 -70,0Z"
    return [
        line(d, INK, 10, .3),
        lit(glow(0, -6, 110, color, .4, 54), fill(d, linear(color, tint(color, .3))),
            line("M-44,-2 q16,-8 34,-6", tint(color, .7), 4),
            [solid(ellipse(x, y, r), tint(color, .3), 2, outline=1.5) for x, y, r in ((24, -8, 8), (42, -2, 4.5))])
    ]


def bat(color=INK):
    return mirrored(fill("M0,-6 L5,-13 L7,-5 Q20,-18 36,-6 Q26,-4 25,4 Q17,-2 13,7 Q6,3 0,12Z", color))


def flame(color="#ff7a2e"):
    d = "M1,-58 C6,-38 22,-32 22,-14 A22,17 0 0 1 -22,-14 Q-22,-28 -13,-38 Q-10,-30 -7,-29 Q-9,-46 1,-58Z"
    return lit(glow(0, -22, 150, tint(color, .2), .5), fill(d, color), put(fill(d, tint(color, .7)), 0, 0, .58))


def torch(color="#ff8f2e"):
    return [
        solid(poly([(-9, 0), (9, 0), (4, 56), (-4, 56)], 2), DARK_WOOD, 4),
        put(flame(color), 0, -4),
        solid(poly([(-22, -8), (22, -8), (12, 12), (-12, 12)], 3), "#6a5878", 4)
    ]


def candles(color=YELLOW):
    return [[solid(box(x - 9, -h, 18, h + 2, 5), CREAM, 5, outline=2),
             put(flame(color), x, -h - 4, .42)] for x, h in ((-22, 38), (22, 28), (0, 60))]


def barrel(color=WOOD):
    return [
        shadow(4, 0, 58, 11, .28),
        solid("M-38,-104 Q-58,-52 -38,-2 Q0,12 38,-2 Q58,-52 38,-104Z", color, 16, [
            line("M-16,-104 Q-24,-50 -16,6 M14,-104 Q22,-50 14,6", shade(color, .4), 2.5),
            [line(f"M-54,{y} Q0,{y + 18} 54,{y}", "#6a6080", 9) for y in (-84, -30)]
        ]),
        solid(ellipse(0, -104, 38, 11), tint(color, .15), -4)
    ]


def crate(color="#c98a50"):
    return [
        shadow(4, 0, 62, 10, .28),
        solid(box(-46, -88, 92, 90, 5), color, 8, [
            fill(box(-33, -75, 66, 64), shade(color, .25), outline=2.5, ink=edge(color)),
            stem("M-30,-14 L30,-72", color, 11)
        ])
    ]


def anvil(color="#7a7498"):
    return [
        shadow(0, 0, 74, 11, .3),
        solid(
            "M-96,-96 H66 V-70 Q24,-64 24,-40 Q26,-22 54,-16 V2 H-54 V-16 Q-24,-22 -24,-40 Q-22,-60 -44,-64 Q-80,-70 -96,-96Z",
            color, 10, line("M-90,-91 H66", tint(color, .5), 7)),
        lit(glow(6, -104, 60, ORANGE, .7), fill(box(-26, -111, 66, 14, 4), LAVA))
    ]


def hourglass():
    glass = "M-34,-136 H34 Q36,-92 6,-74 Q36,-56 34,-12 H-34 Q-36,-56 -6,-74 Q-36,-92 -34,-136Z"
    return [
        shadow(0, 2, 60, 10, .28),
        solid(glass, "#c4ecec", 6, [
            fill("M-40,-108 H40 L2,-72 V-48 L40,-16 V0 H-40 V-16 L-2,-48 V-72Z", GOLD),
            line("M-24,-126 q0,16 8,28", WHITE, 4)
        ]),
        mirrored(stem("M42,-10 V-138", "#2fa4a8", 6)), [solid(box(-52, y, 104, 16, 6), GOLD, 5) for y in (-14, -150)]
    ]


def treasure():
    return [
        shadow(0, 0, 84, 12, .28),
        icons.icon("chest", 0, -44, 124),
        [icons.icon("gold", x, y, 30) for x, y in ((-62, -8), (54, -4), (74, 4), (-40, 6), (20, 12))]
    ]


def bookcase(rng, color="#6a4458"):
    spines = ("#c9566a", "#4f9c9c", "#d9a850", "#7a68c9", "#6aa85a")
    books = [
        solid(box(x, y - h, 17, h, 2), rng.choice(spines), 4, line(f"M{x},{y - h + 10} h17", GOLD, 2), 2)
        for y in range(-16, -290, -68) for x in range(-55, 50, 18) for h in [rng.randint(36, 54)] if rng.random() < .88
    ]
    return [
        solid(box(-68, -292, 136, 294, 4), color, 4),
        fill(box(-57, -280, 114, 266), INK, .75), books,
        [solid(box(-64, y, 128, 10, 2), color, 3, outline=2) for y in range(-16, -280, -68)],
        solid(box(-76, -304, 152, 18, 5), color, 5)
    ]


def cobweb(color="#e4d9ff"):
    """Spans the top left corner."""
    return [
        line("M0,0 L190,20 M0,0 L150,96 M0,0 L92,156 M0,0 L18,196", color, 2, .55),
        [
            put(line("M170,18 Q128,42 134,86 Q88,94 82,140 Q40,130 16,176", color, 2 / size, .5), 0, 0, size)
            for size in (1, .7, .42)
        ]
    ]


def dripstones(rng, color, longest=170):
    """Stalactites or icicles along the top edge, longest toward the sides."""
    return [
        solid(poly([(x - 30, -10), (x + 30, -10), (x + 12, h * .55), (x, h), (x - 14, h * .5)], 7), color, 14,
              line(f"M{x - 12},0 L{x - 5},{h * .55:.0f}", tint(color, .45), 4))
        for x in rng.sample(range(0, 660, 43), 16) for h in [longest * rng.uniform(.6, 1) * (.5 + abs(x - 320) / 420)]
    ]
