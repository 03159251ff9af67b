"""Things that grow. The origin is at the foot; trees stand about 300 tall, bushes about 90."""
from art.kit.ink import (CREAM, GOLD, INK, RED, WHITE, YELLOW, box, ellipse, fill, glow, group, heart, leaf, line,
                         mirrored, polar, poly, puff, shade, shadow, tint)
from art.scenery.brush import edge, lit, put, solid, stem


def _foliage(x, y, rx, ry, color):
    dapples = [
        line(f"M{x + a * rx:.0f},{y + b * ry:.0f} q7,9 14,0 q7,9 14,0", shade(color, .2), 3)
        for a, b in ((-.6, .3), (.2, .4), (.4, -.1))
    ]
    return solid(puff(x, y, rx, ry, 10), color, ry * .3,
                 [fill(puff(x - rx * .25, y - ry * .5, rx * .55, ry * .42, 7), tint(color, .24)), dapples])


def tree(color="#62bf4a", fruit=None, bark="#a06a48"):
    trunk = "M-36,2 Q-14,-14 -16,-90 L-50,-150 L-30,-160 L0,-122 L28,-168 L48,-156 L17,-88 Q16,-14 38,2 Q0,12 -36,2Z"
    return [
        shadow(8, 2, 92, 16, .16),
        solid(trunk, bark, 12, line("M-4,-14 q4,-24 0,-44 M6,-70 v-20", shade(bark, .4), 3)),
        _foliage(-60, -176, 58, 42, shade(color, .1)),
        _foliage(62, -180, 58, 44, shade(color, .14)),
        _foliage(0, -236, 88, 62, color), fruit and [
            solid(ellipse(x, y, 8), fruit, 3, outline=2)
            for x, y in ((-76, -168), (-36, -222), (24, -262), (52, -214), (84, -170))
        ]
    ]


def bush(color="#55b54a", berries=None):
    return [
        shadow(4, 0, 72, 11, .16),
        _foliage(32, -24, 36, 20, shade(color, .12)),
        _foliage(-14, -36, 48, 31, color), berries
        and [put(blossom(berries), x, y, .8) for x, y in ((-40, -34), (-6, -54), (10, -24), (46, -28))]
    ]


def blossom(color=WHITE, middle=GOLD):
    petals = puff(0, 0, 8, 8, 5, .5)
    return [fill(petals, color, outline=1.6, ink=shade(color, .4)), fill(ellipse(0, 0, 3.8), middle)]


def flower(color=WHITE):
    return [
        line("M0,0 Q4,-14 0,-28", "#3c9e4b", 3),
        fill(leaf(1, -3, 15, -15), "#3c9e4b"),
        put(blossom(color, "#ff9f2e"), 0, -30)
    ]


def tuft(color):
    return fill("M-12,0 Q-13,-12 -20,-18 Q-8,-16 -5,-7 Q-5,-20 1,-28 Q6,-18 5,-7 Q10,-16 20,-17 Q13,-10 12,0Z", color)


def clover(color="#4fb548"):
    return [
        stem("M0,0 Q10,-36 0,-70", color, 5),
        put([
            group(solid(heart(0, -21, 21), color, 5, fill(heart(0, -14, 10), tint(color, .35)), 2.2), rotate=a)
            for a in (0, 120, 240)
        ], 0, -74)
    ]


def frond(color, spread=(-64, 64, -34, 34, 0), length=120, width=.24):
    """A fan of long leaves."""
    return [
        group(
            solid(leaf(0, 0, 0, -length, width), shade(color,
                                                       abs(a) / 420), 5, line(f"M0,0 V{-length * .8:g}", tint(color),
                                                                              2), 2.4), rotate=a) for a in spread
    ]


def toadstool(cap=RED, shining=False):
    """Tree-sized; scale it down for the forest floor."""
    dots = [
        fill(ellipse(*dot), CREAM) for dot in ((-74, -212, 20, 15), (-14, -262, 24, 15), (52, -232, 22, 17),
                                               (-10, -208, 14, 10), (102, -196, 12, 10))
    ]
    head = solid("M-126,-176 C-122,-312 122,-312 126,-176 Q0,-196 -126,-176Z", cap, 12, dots)
    return [
        shadow(6, 2, 76, 14, .18), shining and lit(glow(0, -210, 230, cap, .5)),
        solid(ellipse(0, -176, 124, 26), "#e2bd9c", 0,
              [line(f"M0,-186 L{x},-140", "#b98a78", 2.5) for x in range(-240, 241, 40)]),
        solid("M-22,-182 H22 Q20,-90 42,-16 Q44,8 0,8 Q-44,8 -40,-16 Q-16,-90 -22,-182Z", "#fbeccb", 18),
        solid("M-23,-146 H23 L38,-114 Q26,-104 14,-112 Q0,-100 -14,-112 Q-26,-104 -36,-114Z", CREAM, 5),
        lit(head) if shining else head
    ]


def toadstools(cap=RED, shining=False):
    return [put(toadstool(cap, shining), 34, -2, .2, rotate=16), put(toadstool(cap, shining), -8, 2, .33, rotate=-6)]


def forest_trunk(color):
    """A trunk that rises out of the picture."""
    d = "M-74,4 Q-34,-20 -34,-150 Q-42,-500 -28,-1700 H30 Q40,-500 32,-150 Q34,-20 78,4 Q40,12 22,0 Q0,20 -22,0 Q-46,12 -74,4Z"
    bark = [
        line(f"M{x},{y} q6,-40 0,-90", shade(color, .35), 3.5)
        for x, y in ((-14, -40), (10, -150), (-16, -270), (8, -400), (-10, -540))
    ]
    return solid(d, color, 26, [bark, fill(puff(-30, -6, 56, 34), "#4fb57a")])


def palm(color="#45b866"):
    blade = "M0,0 Q56,-62 132,8 L108,-4 L102,8 L84,-10 L74,4 L56,-12 L46,2 Q24,-6 0,0Z"
    leaves = [
        group(solid(blade, shade(color, dark), 7), rotate=a * (-1 if flip else 1), flip=flip)
        for a, dark in ((34, .25), (-48, .12), (-6, 0)) for flip in (True, False)
    ]
    return [
        shadow(14, 2, 66, 11, .15),
        solid("M-17,4 Q-22,-140 24,-262 L42,-256 Q8,-140 19,4Z", "#cf9558", 12,
              [line(f"M-30,{y} q30,16 76,4", "#9a6040", 3) for y in range(-240, 0, 28)]),
        put([leaves, [solid(ellipse(x, y, 12), "#8a5238", 4) for x, y in ((-12, 12), (12, 14))]], 33, -262)
    ]


def coral(color="#ff7f8f"):
    return [
        shadow(0, 2, 40, 8, .14),
        stem(
            "M0,0 V-40 Q0,-60 -8,-84 M0,-22 Q-34,-22 -36,-58 M-26,-30 L-50,-34 M0,-36 Q30,-38 32,-74 M24,-46 L48,-50 M-2,-60 L10,-78",
            color, 13),
        [fill(ellipse(x, y, 2.5), tint(color, .6)) for x, y in ((-2, -14), (-35, -52), (-7, -76), (30, -66), (0, -44))]
    ]


def cactus(color="#55ad62"):
    return [
        shadow(16, 2, 64, 11, .16),
        stem("M0,-84 H-32 Q-58,-84 -58,-112 V-158 M0,-118 H30 Q56,-118 56,-144 V-190", color, 32),
        solid("M-26,2 V-216 A26,26 0 0 1 26,-216 V2 Q0,10 -26,2Z", color, 16,
              line("M-10,0 V-226 M7,0 V-226", shade(color, .3), 2.5)),
        [
            line(f"M{x},{y} l-4,-6 m4,6 l4,-6", CREAM, 2)
            for x, y in ((-14, -40), (10, -80), (-12, -130), (8, -180), (-58, -130), (56, -160))
        ],
        put(blossom("#ff7fa8"), 4, -242, 1.5)
    ]


def barrel_cactus(color="#62b86a"):
    return [
        shadow(8, 0, 50, 9, .16),
        [
            put([
                solid(ellipse(0, -28, 30), color, 8,
                      [line(ellipse(0, -28, r, 30), shade(color, .3), 2) for r in (8, 21)]),
                put(blossom(petals), 0, -58, 1.1)
            ], x, 0, size) for x, size, petals in ((34, .6, YELLOW), (-6, 1, "#ff7fa8"))
        ]
    ]


def pine(color="#3f9a9c"):

    def tier(y, w):
        snow = poly([(0, y - 124), (w, y - 40), (w * .42, y - 38), (w * .26, y - 22), (w * .05, y - 44),
                     (-w * .24, y - 20), (-w * .42, y - 40), (-w * .7, y - 22), (-w, y - 50)], 9)
        return solid(
            f"M0,{y - 112} Q{w * .4},{y - 44} {w},{y - 4} Q0,{y + 22} {-w},{y - 4} Q{-w * .4},{y - 44} 0,{y - 112}Z",
            color, 12,
            [fill(snow, "#f7fbff"), fill(box(w * .16, y - 120, w, 150), "#5a62c0", .14)])

    return [
        fill(ellipse(10, 2, 76, 13), "#7f92dc", .3),
        solid(box(-13, -50, 26, 54, 6), "#8a5f58"),
        tier(-40, 96),
        tier(-102, 78),
        tier(-160, 58),
        put(tier(0, 52), 0, -214, .75)
    ]


def bellflower(color="#b59cf5"):
    cup = lit(
        glow(0, 16, 34, "#dfe8ff", .6), fill(ellipse(0, 27, 5), YELLOW),
        solid("M0,0 C18,0 12,16 20,25 Q10,28 7,23 Q0,30 -7,23 Q-10,28 -20,25 C-12,16 -18,0 0,0Z", color, 4, outline=2))
    return [
        stem("M0,0 Q-6,-104 30,-88 M-1,-36 Q-12,-70 -32,-60", "#5fb5b0", 3),
        frond("#6fc4c0", (-48, 44), 46),
        put(cup, 31, -88),
        put(cup, -33, -60, .8)
    ]


def bare_tree(color="#5c4270"):
    return [
        shadow(6, 2, 70, 12),
        stem(
            "M0,-150 Q-56,-160 -72,-212 Q-78,-246 -104,-238 M4,-190 Q52,-196 72,-246 Q84,-274 104,-258 M4,-116 Q60,-110 84,-150 M-62,-190 L-100,-180 M56,-218 L44,-266",
            color, 11),
        solid(
            "M-46,4 Q-12,-20 -20,-100 Q-24,-170 -8,-230 Q-4,-270 -26,-306 Q18,-280 16,-220 Q12,-160 24,-100 Q18,-20 50,4 Q0,12 -46,4Z",
            color, 14, [fill(ellipse(0, -92, 9, 16), INK),
                        line("M-8,-20 q6,-20 0,-40 M2,-140 v-40", edge(color), 2.5)])
    ]


def pumpkin(color="#ff9238"):
    face = [
        mirrored(fill(poly([(7, -34), (24, -36), (17, -49)], 2), YELLOW)),
        fill("M-25,-26 L-12,-22 L-6,-27 L2,-21 L10,-26 L25,-27 Q0,6 -25,-26Z", YELLOW)
    ]
    return [
        shadow(2, 0, 52, 9),
        lit(glow(0, -30, 84, "#ffb040", .4)),
        stem("M0,-58 Q-2,-74 10,-78", "#6aa843", 7),
        solid(ellipse(0, -31, 46, 33), color, 8,
              [line(ellipse(0, -31, r, 34), shade(color, .3), 2.5) for r in (14, 32)]),
        lit(face)
    ]


def garland(color, blooms=None):
    """Leaves that hang into the top left corner."""
    vines = [[
        line(f"M{x},0 q10,{drop / 2} 0,{drop}", edge(color), 3),
        [
            solid(leaf(x + 3, y, x + (26 if y // 22 % 2 else -22), y + 16), color, 3, outline=2)
            for y in range(drop, 80, -22)
        ], blooms and put(blossom(blooms), x, drop + 8, 1.3)
    ] for x, drop in ((36, 270), (122, 200))]
    return [
        vines,
        _foliage(190, 10, 92, 56, shade(color, .25)),
        _foliage(-6, 128, 76, 62, shade(color, .18)),
        _foliage(66, 44, 116, 84, color), blooms
        and [put(blossom(blooms), *polar(60, 50, 84, a), 1.4) for a in (100, 150, 205)]
    ]
