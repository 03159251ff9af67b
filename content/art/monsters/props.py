"""Things that creatures wear and carry."""
from .figure import CREAM, GOLD, GREEN, RED, WHITE, dark, light
from .parts import bands, spots
from .shapes import box, cloud, heart, leaf, oval, placed, polar, shard, star, sym, tube


def gem(f, x, y, radius, colour=RED):
    f.flat(star(x, y, radius * 1.2, 2, .78), colour, width=3.5,
           marks=[([(x, y), (x - radius, y), (x, y - radius * 1.3)], light(colour, .7)),
                  ([(x, y), (x + radius, y), (x, y + radius * 1.3)], dark(colour))])


def crown(f, x, y, size=1, turn=0, colour=GOLD, jewel=RED, beads=None):
    with f.at(x, y, size, turn):
        f.part(sym("M0 -72 Q10 -42 26 -34 Q44 -38 58 -58 L46 2 Q24 10 0 10"), colour, bands(dark(colour, .15), (-8,), 20, 6, 60))
        for px, py in ((0, -74), (58, -60), (-58, -60)):
            f.part(oval(px, py, 10), beads or light(colour))
        gem(f, 0, -22, 12, jewel)


def cape(f, y, colour, width=170, lining=None):
    f.part(sym(f"M0 {y} C{width * .7} {y} {width * .85} {y * .45} {width + 14} -22 Q{width * .8} -2 {width * .6} -14 Q{width * .3} 0 0 -10"),
           colour, bands(lining, (-34,), 60, 10) if lining else ())


def collar(f, x, y, width, colour=GOLD, jewel=None):
    f.part(tube((x - width, y - 12, 13), (x, y + 8, 15), (x + width, y - 12, 13)), colour)
    if jewel:
        gem(f, x, y + 20, 17, jewel)


def scarf(f, x, y, width, colour):
    f.part(placed("M-16 0 L16 0 L24 74 Q2 82 -18 76", x + width * .5, y, 1, -14), colour, bands(WHITE, (y + 38, y + 58), 8, 0))
    f.part(tube((x - width, y - 14, 16), (x, y + 6, 19), (x + width, y - 14, 16)), colour)


def bow(f, x, y, size=1, colour=RED, turn=0):
    with f.at(x, y, size, turn):
        for _ in f.both():
            f.part("M0 0 C20 -36 56 -38 54 -2 C54 32 20 26 0 0", colour, spots(dark(colour), (14, -1, 16, 7)))
        f.part(oval(0, 0, 13), colour)


def flower(f, x, y, radius, colour=WHITE, eye=GOLD):
    f.part(cloud(x, y, radius, radius, 5, .42), colour)
    f.flat(oval(x, y, radius * .3), eye, width=3)


def sprig(f, x, y, length, turn, colour=GREEN):
    f.part(leaf(x, y, length, length * .3, turn), colour)
    f.line([polar(x, y, length * .12, turn), polar(x, y, length * .68, turn)], dark(colour, .35), 3.5)


def clover(f, x, y, size, leaves=3, colour=GREEN, turn=0):
    with f.at(x, y, size, turn):
        for i in range(leaves):
            angle = (i - (leaves - 1) / 2) * (100 if leaves == 3 else 90)
            f.part(heart(*polar(0, 0, 34, angle), 34, angle), colour, [(heart(*polar(0, 0, 22, angle), 17, angle), light(colour))])


def cap(f, x, y, size, colour=RED, dots=CREAM, turn=0):
    """A toadstool's cap, 340 wide at size 1."""
    with f.at(x, y, size, turn):
        f.part(sym("M0 -150 C92 -150 160 -84 170 -20 C174 16 120 4 0 0"), colour,
               spots(dots, (-92, -66, 30, 25, -35), (6, -112, 34, 22), (98, -62, 27, 24, 30), (8, -40, 18, 14), (-158, -22, 18), (164, -18, 15)))


def toadstool(f, x, y, size, colour=RED, turn=0):
    with f.at(x, y, size, turn):
        f.part(tube((0, 0, 13), (0, -36, 10)), CREAM)
        cap(f, 0, -30, .24, colour)


def hat(f, x, y, size, colour, band=RED, turn=0, height=80, brim=90):
    with f.at(x, y, size, turn):
        f.part(oval(0, 0, brim, 13 + brim * .09), colour)
        f.part(sym(f"M0 {-height} C40 {-height} 60 {-height + 2} 58 {-height + 22} L52 -4 Q26 6 0 6"), colour, bands(band, (-22,), 22, 8, 70))


def bicorne(f, x, y, size, colour, turn=0):
    with f.at(x, y, size, turn):
        outline = "M0 -96 C60 -96 70 -40 138 -26 C146 14 90 16 70 8 Q36 -6 0 -6"
        f.part(sym(outline), GOLD, [(placed(sym(outline), 0, 2, .87), colour)])


def moustache(f, x, y, size, colour):
    for _ in f.both(0, y, size):
        f.part(placed("M0 -6 C22 -24 38 4 62 -14 C62 22 16 28 0 8", x), colour)


def halo(f, x, y, radius, turn=0):
    f.glow(x, y, radius * 1.1, "#fff3a8")
    ring = lambda start, end: placed(tube(*[(*polar(0, 0, radius, a, radius * .28), 7.5) for a in range(start, end + 1, 30)]), x, y, 1, turn)
    f.part(ring(-90, 90), dark(GOLD, .08))
    f.part(ring(90, 270), GOLD)


def bell(f, x, y, size, colour=GOLD):
    with f.at(x, y, size):
        f.part(oval(0, 46, 9), dark(colour))
        f.part(sym("M0 0 C24 0 18 26 30 38 Q30 46 0 46"), colour, gloss=True)


def bolt(f, x, y, size, turn=0, colour=GOLD):
    f.part(placed("M-12 0 L0 -42 L-22 -42 L14 -112 L12 -66 L36 -66 L10 0", x, y, size, turn), colour)


def crescent(x, y, radius, turn=0):
    return placed("M4 -10 C-15 -11 -15 11 4 10 Q8 9 10 5 C-4 9 -8 -6 4 -10", x, y, radius / 10, turn)


def drop(x, y, radius):
    return placed(sym("M0 -18 C4 -10 10 -6 10 1 C10 13 0 11 0 11"), x, y, radius / 10)


def seam(f, x, y, length, turn=0):
    with f.at(x, y, 1, turn):
        f.line([(-length / 2, 0), (length / 2, 0)], width=3.5)
        for share in (-.3, 0, .3):
            f.line([(length * share, -7), (length * share, 7)], width=3.5)


def patch(f, x, y, size, colour, turn=0):
    with f.at(x, y, 1, turn):
        f.flat(box(0, 0, size, size, power=8), colour, width=3.5)
        for angle in range(0, 360, 90):
            f.line([polar(0, 0, size - 6, angle), polar(0, 0, size + 6, angle)], width=3.5)


def cracks(f, *lines):
    for line in lines:
        f.line(line, "#ff6b2e", 10)
        f.line(line, "#ffe27a", 4)


def pincer(f, x, y, size, colour, turn=0):
    with f.at(x, y, size, turn):
        f.part("M0 10 C-52 6 -58 -62 -18 -92 Q-16 -56 0 -42 Q14 -66 10 -104 C66 -78 62 6 0 10", colour, fade=light(colour, .55))


def headdress(f):
    """The striped cloth of a desert king, behind a head at the origin."""
    f.part(sym("M0 -122 C80 -122 112 -96 132 -40 Q156 20 160 62 Q130 96 96 100 L90 150 L50 150 L0 80"), GOLD,
           bands("#3a72c8", range(-96, 150, 44), 20, -14))


def crystals(f, x, y, size, turns=(-36, 36, 0), colour="#8fdcff", spacing=.4):
    for turn in turns:
        with f.at(x + turn * spacing * size, y, size, turn):
            length = 100 - abs(turn) * .6
            f.part(shard(0, 0, length, 19), colour, [([(0, 0), (0, -length), (-30, -length), (-30, 0)], light(colour, .6))])


def wraps(colour, *strips):
    """Bandages, each (y, tilt), as marks."""
    return [(box(0, y, 220, height, tilt, 12), tint) for y, tilt in strips for height, tint in ((17, dark(colour, .4)), (14, colour))]


def bone(f, x, y, length, turn):
    f.part(placed(sym(f"M0 -4 C8 -22 32 -6 9 12 L9 {length - 12} C32 {length + 6} 8 {length + 22} 0 {length + 4}"), x, y, 1, turn), "#f7f0e0")
