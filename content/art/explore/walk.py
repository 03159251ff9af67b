"""The exploration screen's own pictures: the boot, the quests' furniture and the television of an ad break."""
from art.kit import ink, panels


def boot():
    """A winged walking boot."""
    leather = "M44,22 h42 v34 q38,0 42,28 v10 h-88 q-2,-36 4,-72Z"
    wing = [ink.shape(ink.leaf(60, 68, x, y, 0.34), ink.WHITE, 3.5, 3) for x, y in ((12, 72), (5, 48), (14, 24))]
    return ink.svg(140, 116, ink.shape(leather, ink.ORANGE, inside=[ink.fill(ink.ellipse(124, 88, 24, 30), ink.GOLD)]),
                   ink.shape(ink.box(36, 90, 97, 16, 8), ink.DARK_WOOD, depth=3, shine=0),
                   ink.shape(ink.box(38, 8, 55, 20, 10), ink.CREAM, depth=4),
                   ink.line("M73,40 h11 M73,51 h11 M82,66 l8,-7", ink.CREAM, 4), wing, panels.stud(58, 67, 7))


def note():
    """A strip of parchment with a swallow tail."""
    paper = ink.poly([(5, 6), (306, 6), (294, 41), (306, 76), (5, 76)], 9)
    return ink.svg(312, 86, ink.group(ink.fill(paper, ink.INK, 0.3), at=(1, 7)),
                   ink.shape(paper, ink.CREAM, depth=5, shine=0.2))


def bubble():
    outline = ("M50,6 H540 Q584,6 584,50 V150 Q584,194 540,194 H250 Q250,218 268,232 Q214,228 200,194 H50 "
               "Q6,194 6,150 V50 Q6,6 50,6Z")
    return ink.svg(590, 240, ink.shape(outline, "#fffaf0", outline=5, depth=8, shine=0))


def stump():
    """The quest giver's stage; its top lies 18 above the middle."""
    trunk = "M40,52 Q40,96 14,116 Q50,124 76,114 Q110,138 150,126 Q200,142 250,126 Q290,138 324,114 Q350,124 386,116 " \
            "Q360,96 360,52Z"
    bark = ink.line("M84,84 q2,14 -6,26 M150,96 v22 M250,96 v22 M316,84 q-2,14 6,26", ink.DARK_WOOD, 4)
    rings = [ink.line(ink.ellipse(200, 52, r, r * 0.24), ink.WOOD, 3, 0.45) for r in (128, 92, 54)]
    tufts = [ink.shape(ink.leaf(x, 124, x + lean, 124 - height, 0.3), ink.GREEN, 3, 3)
             for x in (34, 366) for lean, height in ((-22, 34), (20, 32), (0, 46))]
    daisy = [[ink.fill(ink.ellipse(*ink.polar(296, 116, 10, 72 * i), 7), ink.WHITE, outline=2.5) for i in range(5)],
             ink.fill(ink.ellipse(296, 116, 6), ink.GOLD, outline=2.5)]
    return ink.svg(400, 140, ink.shape(trunk, ink.WOOD, 5, shine=0.15, inside=[bark]),
                   ink.shape(ink.ellipse(200, 52, 160, 40), ink.TAN, 5, 3, inside=rings), tufts, daisy)


def medal():
    return ink.svg(200, 200, ink.shape(ink.star(100, 100, 96, 14, 0.86, 8), ink.GOLD),
                   ink.fill(ink.ellipse(100, 100, 72), ink.radial(ink.WHITE, ink.PARCHMENT), outline=4))


def telly():
    """A cheerful wooden television."""
    aerials = ink.mirrored(ink.tube("M190,110 L130,30", ink.STEEL, 7), ink.shape(ink.ellipse(128, 26, 16), ink.RED), x=200)
    legs = ink.mirrored(ink.shape(ink.poly([(84, 350), (128, 350), (100, 404), (72, 404)], 8), ink.DARK_WOOD), x=200)
    face = [ink.eye(116, 220, 27), ink.eye(214, 220, 27), ink.fill("M143,256 h44 q-2,32 -22,32 t-22,-32Z", ink.RED, outline=5),
            [ink.fill(ink.ellipse(x, 264, 17, 10), ink.PINK, 0.8) for x in (88, 242)], ink.gloss(84, 166, 22, 8)]
    dials = [[ink.shape(ink.ellipse(330, y, 21), ink.GOLD), ink.line(f"M330,{y} l8,-11", width=5)] for y in (172, 228)]
    return ink.svg(400, 420, ink.shadow(200, 402, 170, 16), aerials, legs, ink.shape(ink.ellipse(200, 112, 46, 26), ink.TEAL, 5),
                   ink.shape(ink.box(20, 108, 360, 256, 46), ink.WOOD, 6, 12),
                   ink.shape(ink.box(46, 134, 240, 198, 44), ink.SKY, 5, 8, inside=face), dials,
                   ink.line("M310,278 h40 M310,294 h40 M310,310 h40", ink.DARK_WOOD, 6))


def art():
    for name, draw in {"explore_boot": boot, "explore_telly": telly, "quest_note": note, "quest_bubble": bubble,
                       "quest_stump": stump, "quest_medal": medal}.items():
        yield f"ui005/{name}.png", draw()
