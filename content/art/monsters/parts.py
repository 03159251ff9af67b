"""Ears, horns, wings and the body plans that several creatures share."""
from .figure import CREAM, GOLD, INK, PINK, WHITE, dark, light
from .shapes import cloud, flame, leaf, oval, path, petal, placed, polar, sym, tube

GHOSTFIRE = ("#5fdc6a", "#b8ff7a", "#f5ffe0")

ROUND_HEAD = sym("M0 -92 C62 -92 104 -52 112 8 C118 62 66 88 0 88")
TUFTED_HEAD = sym("M0 -90 C58 -90 94 -58 102 -8 Q112 10 130 16 Q122 28 110 32 Q116 42 122 48 C90 74 50 88 0 88")
LONG_HEAD = sym("M0 -88 C60 -88 96 -50 96 2 C96 40 70 52 56 74 C44 98 20 102 0 102")
CHEEKS = sym("M0 8 C22 8 22 30 60 26 C90 22 110 10 140 10 L140 110 L0 110")
BLOB = sym("M0 -250 C84 -250 138 -170 146 -84 C152 -14 96 0 0 0")
EGG = sym("M0 -280 C78 -280 122 -200 128 -120 C134 -44 80 -12 0 -12")


def spots(colour, *circles):
    return [(oval(*circle), colour) for circle in circles]


def bands(colour, rows, height, sag=24, reach=260):
    return [(f"M{-reach} {y - sag} Q0 {y + sag} {reach} {y - sag} L{reach} {y - sag + height} "
             f"Q0 {y + sag + height} {-reach} {y - sag + height}", colour) for y in rows]


def zigzag(y, height, step=26, reach=208):
    top = [(x, y + (step / 2 if i % 2 else -step / 2)) for i, x in enumerate(range(-reach, reach + 1, step))]
    return top + [(x, py + height) for x, py in reversed(top)]


def pointed_ears(f, colour, inner=PINK, x=62, y=-52, length=96, width=36, turn=24, tip=None):
    for _ in f.both(x, y, 1, turn):
        marks = [(leaf(0, -4, length * .78, width * .56), inner)]
        f.part(leaf(0, 14, length + 14, width), colour, marks + (spots(tip, (0, -length, 40, length * .2)) if tip else []))


def round_ears(f, colour, inner=PINK, x=80, y=-72, radius=38):
    for _ in f.both(x, y):
        f.part(oval(0, 0, radius), colour, spots(inner, (0, 0, radius * .56)))


def horns(f, colour=CREAM, x=52, y=-70, size=1, turn=0, fade=None):
    for _ in f.both(x, y, size, turn):
        f.part(tube((0, 6, 19), (18, -26, 15), (14, -66, 3)), colour, bands(dark(colour, .12), (-16, -38), 7, 4, 50), fade=fade)


def antlers(f, colour, size=1, tip=None, x=40, y=-72, spread=0):
    """`tip(x, y)` decorates the end of each tine."""
    for _ in f.both(x, y, size, spread):
        for tine in (((18, -46, 9), (-6, -70, 8), (-12, -98, 6)), ((26, -54, 9), (68, -52, 8), (98, -70, 6))):
            f.part(tube(*tine), colour)
        f.part(tube((0, 4, 12), (20, -48, 11), (50, -90, 9), (52, -128, 6)), colour)
        for end in ((-12, -98), (98, -70), (52, -128)) if tip else ():
            tip(*end)


def feather_wing(f, colour, tips):
    for px, py, length, angle in ((10, 6, 84, 122), (24, -8, 104, 102), (38, -28, 120, 80), (46, -48, 130, 58), (46, -62, 136, 36)):
        f.part(leaf(px, py, length, 22, angle), colour, spots(tips, (*polar(px, py, length, angle), 42)))
    f.part("M-10 10 C-10 -40 20 -92 70 -112 Q96 -104 78 -80 Q106 -66 80 -48 Q98 -26 66 -20 Q72 6 42 4 Q30 30 -10 10",
           light(colour, .3))


def feather_wings(f, colour, tips, x, y, size=1, turn=0):
    for _ in f.both(x, y, size, turn):
        feather_wing(f, colour, tips)


def bat_wings(f, colour, skin, x, y, size=1, turn=0):
    for _ in f.both(x, y, size, turn):
        f.part("M0 0 Q24 -70 70 -100 Q140 -84 168 -14 Q132 -34 118 12 Q88 -14 68 34 Q40 8 0 40", skin, fade=light(skin, .4))
        for rib in ("M70 -96 Q108 -50 118 10", "M70 -96 Q76 -30 68 32"):
            f.line(rib, width=4)
        f.part(tube((70, -98, 9), (128, -70, 7), (168, -14, 3)), colour)
        f.part(tube((0, 4, 12), (30, -58, 10), (68, -98, 11), (70, -124, 2)), colour)


def bug_wings(f, x, y, size=1, turns=(55,), colour="#d5f3ff"):
    for _ in f.both(x, y, size):
        for i, turn in enumerate(turns):
            f.part(petal(0, 0, 130 - 22 * i, 40 - 6 * i, turn), colour, [(petal(0, 0, 100 - 22 * i, 18, turn), WHITE)])


def feet(f, colour, x=56, size=1):
    for _ in f.both(x, -16 * size, size):
        f.part(sym("M0 -26 C44 -26 50 18 0 18"), colour)


def bird_feet(f, colour="#ffa53a", x=44):
    for _ in f.both(x):
        f.part("M-10 -44 L10 -44 L10 -22 C44 -16 40 4 16 -3 Q2 10 -10 -2 C-36 4 -36 -16 -10 -22", colour)


def arms(f, colour, x, y, size=1, wave=True):
    for side in f.both(x, y, size):
        f.part(tube((0, 0, 16), (38, -30, 18)) if wave and side < 0 else tube((0, 0, 16), (30, 30, 18)), colour)


def toes(f, x, y):
    for dx in (-8, 8):
        f.line([(x + dx, y - 13), (x + dx, y - 1)], width=3.5)


def fire(f, x, y, size, turn=0, colours=("#ff6b2e", "#ffb52e", "#fff3a8")):
    outer, middle, core = colours
    f.part(flame(x, y, size, turn), outer, [(flame(x, y, size * .68, turn), middle), (flame(x, y, size * .36, turn), core)])


def brush_tail(f, colour, tip, x, y, size=1, turn=0, flip=1, marks=()):
    with f.at(x, y, size, turn, flip):
        f.part("M0 10 C70 24 128 -20 122 -92 C118 -140 90 -150 92 -190 C40 -168 20 -124 32 -80 C38 -50 24 -30 0 -26", colour,
               [*marks, ("M10 -104 L48 -122 L60 -96 L82 -122 L100 -96 L140 -124 L130 -200 L10 -200", tip)])


def sitting(f, colour, belly=WHITE, paws=None, marks=()):
    """A four-legged animal sitting face on; its head belongs at about (0, -215)."""
    for _ in f.both():
        f.part(oval(62, -50, 40, 46, 15), colour, marks)
        f.part(oval(84, -14, 30, 16), paws or colour)
    f.part(sym("M0 -180 C56 -180 74 -100 70 -50 C68 -14 40 -8 0 -8"), colour, [*marks, (oval(0, -104, 40, 64), belly)])
    for _ in f.both():
        f.part("M52 -92 C54 -60 50 -44 52 -28 C64 6 2 10 8 -24 C10 -44 8 -56 8 -76", colour,
               spots(paws or colour, (30, -4, 40, 30)), fade=colour, seam=.999)
        toes(f, 31, -2)


def standing(f, colour, belly=WHITE, hooves=None, leg=90, girth=1, marks=()):
    """A four-legged animal, chest to the left; its head belongs at about (-55, -leg - 150)."""
    y = -leg - 36
    socks = [([(-200, -26), (200, -26), (200, 10), (-200, 10)], hooves)] if hooves else []
    limb = lambda x, bend: tube((x, y + 10, 27 * girth), (x + bend, y * .46, 17 * girth), (x + bend * .4, -17 * girth, 18 * girth))
    for x, bend in ((-62, -10), (66, 4)):
        f.part(limb(x, bend), dark(colour, .12), socks)
    with f.at(0, y):
        outline = (path("M-76 -110 C-104 -50 -100 10 -52 38") + limb_outline(-18, -y, girth, 0)
                   + path("M20 48 Q48 52 72 42") + limb_outline(108, -y, girth, 8)
                   + path("M142 6 C146 -46 104 -62 60 -58 C20 -54 4 -70 -4 -120"))
        f.part(outline, colour, [(oval(-72, -30, 42, 62), belly), *marks] + [(placed(s, 0, -y), c) for s, c in socks])
    if not hooves:
        for x in (-22, 110):
            toes(f, x, 0)


def limb_outline(x, length, girth, bend):
    """Down the front of a leg and up its back, from a body whose middle is y = 0."""
    r, knee = 19 * girth, (length + 44) / 2
    return path(f"M{x - r - 7} 44 Q{x - r + bend + 2} {knee} {x - r + bend / 2} {length - 26} "
                f"Q{x - r - 12} {length} {x - r + 6} {length} L{x + r - 6} {length} Q{x + r + 6} {length} {x + r + bend / 2} {length - 24} "
                f"Q{x + r + bend} {knee} {x + r + 8} 46")


def upright(f, colour, belly=CREAM, width=1, marks=(), soles=None):
    """A tubby body on two legs; its head belongs at about (0, -235)."""
    for _ in f.both(48 * width):
        f.part(tube((0, -70, 34), (6, -28, 28)), colour, marks)
        f.part(sym("M0 -40 C46 -40 52 2 0 2") if not soles else oval(8, -24, 34, 27), colour, spots(soles, (10, -22, 17, 14)) if soles else ())
    w = 92 * width
    f.part(sym(f"M0 -200 C{w * .7} -200 {w} -140 {w} -96 C{w} -46 {w * .6} -32 0 -32"), colour,
           [(oval(0, -92, w * .62, 62), belly), *marks])


def ruff(f, x, y, colour, count=12, length=120, width=26, shape=petal, squash=1, start=0, end=360, tip=None):
    """A fan or ring of petals, leaves or spikes."""
    steps = count if end - start == 360 else count - 1
    angles = sorted((start + (end - start) * i / steps for i in range(count)), key=lambda a: -abs((a + 180) % 360 - 180))
    for i, angle in enumerate(angles):
        flatten = lambda points: [(x + px, y + py * squash) for px, py in points]
        tint = colour[i % len(colour)] if isinstance(colour, tuple) else colour
        marks = [(flatten(oval(*polar(0, 0, length, angle), length * .22)), tip)] if tip else ()
        f.part(flatten(shape(0, 0, length, width, angle)), tint, marks)


def puff(f, x, y, rx, ry=None, colour=WHITE, count=7):
    f.part(cloud(x, y, rx, ry or rx * .75, count, .2), colour)


def snout(f, y, colour, size=1):
    f.part(oval(0, y, 34 * size, 24 * size), colour)
    for _ in f.both():
        f.flat(oval(12 * size, y, 5 * size, 8 * size), INK)


def antennae(f, y, bobble=GOLD, x=30, size=1):
    for _ in f.both(x, y, size):
        f.part(tube((0, 6, 4), (10, -34, 4), (34, -56, 4)), INK)
        f.part(oval(38, -60, 16), bobble, gloss=True)
