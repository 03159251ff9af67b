"""The store's weapons. Each is drawn upright round the origin, about 150 long, and shown tilted."""
from art.kit import icons
from art.kit.ink import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TEAL,
                         WHITE, WOOD, YELLOW, box, ellipse, fill, gloss, glow, group, leaf, line, mirrored, poly, puff,
                         shade, shape, sparkle, star, svg, tube)
from art.items.treasures import acorn, bell, food_basket

CORAL = "#ff7f8f"
ICE = "#aee6ff"


def _handle(top, color=WOOD, grip=RED, bottom=66):
    return [
        tube(f"M0,{top} V{bottom}", color, 9),
        shape(box(-8, bottom - 30, 16, 28, 5), grip, 3.5, 3),
        line(f"M-7,{bottom - 19} l14,-4 M-7,{bottom - 9} l14,-4", INK, 2, .6),
        shape(ellipse(0, bottom + 3, 8), GOLD, 3.5, 3)
    ]


def _bow(color, trim, tip, *ornament):
    limb = shape("M-9,-34 Q30,-40 48,-8 Q54,4 66,2 Q60,18 44,6 Q26,-20 -9,-18Z", color, 4, 4)
    return [
        line("M-54,8 L0,38 L54,8", INK, 5),
        line("M-54,8 L0,38 L54,8", CREAM, 1.8),
        mirrored(ornament, limb),
        tube("M0,-52 V44", CREAM, 4, 3),
        mirrored(shape(poly([(1, 34), (12, 42), (12, 58), (1, 50)], 2), trim, 3, 2)),
        shape(poly([(0, -74), (13, -48), (0, -53), (-13, -48)], 2), tip, 3.5, 3),
        shape(ellipse(0, -26, 11), trim, 3.5, 4)
    ]


def twig():
    return [
        tube("M2,-8 L24,-32", WOOD, 8),
        shape("M-7,68 Q-12,20 -8,-8 Q-18,-44 -13,-62 Q0,-74 10,-60 Q4,-30 8,-6 Q4,30 8,68 Q0,74 -7,68Z", WOOD,
              inside=line("M-3,-50 q-2,12 2,24 M0,14 v14", DARK_WOOD, 2.5)),
        shape(leaf(24, -32, 34, -68, .5), GREEN),
        shape(leaf(-9, 2, -38, -18, .5), GREEN),
        shape(box(-10, 38, 20, 14, 3), CREAM, 3.5, 3)
    ]


def paper_sword():
    ruled = [[line(f"M-20,{y} H20", SKY, 2) for y in range(-48, 30, 11)],
             fill(box(0, -80, 20, 120), INK, .1),
             line("M-8,-70 V30", PINK, 2)]
    return [
        shape(box(-7, 30, 14, 42, 2), "#d9a869", inside=line("M-8,48 l16,-5 M-8,62 l16,-5", CREAM, 5)),
        shape(poly([(0, -78), (17, -54), (15, 28), (-15, 28), (-17, -54)]), WHITE, 4, 0, inside=ruled),
        shape(poly([(-31, 20), (31, 23), (28, 37), (-29, 35)]), "#d9a869"),
        fill(star(0, 29, 11), RED, outline=2.5)
    ]


def ladle():
    return [
        _handle(-20, STEEL, BLUE),
        shape(ellipse(0, -42, 31), STEEL),
        shape(ellipse(0, -44, 22, 21), ORANGE, 3, -5),
        [
            fill(ellipse(x, y, 4), color, outline=1.5)
            for x, y, color in ((-8, -48, GREEN), (9, -38, CREAM), (6, -54, RED))
        ]
    ]


def slingshot():
    return [
        tube("M0,62 V8 Q-32,-4 -32,-50 M0,8 Q32,-4 32,-50", WOOD, 13),
        shape(box(-11, 26, 22, 28, 5), LEAF, 3.5, 4),
        tube("M-38,-42 Q0,-8 38,-42", RED, 5, 3),
        group(acorn(), at=(0, -42), scale=.48)
    ]


def mallet():
    dots = [fill(ellipse(*dot), CREAM) for dot in ((-16, -20, 7), (12, -24, 6), (0, -6, 5), (24, -6, 5))]
    return [
        _handle(-20, grip=TEAL),
        group(shape(box(-17, -4, 34, 46, 13), CREAM),
              shape("M-36,4 Q-36,-38 0,-38 Q36,-38 36,4 Q0,14 -36,4Z", RED, inside=dots), at=(-2, -36), rotate=-90)
    ]


def cutlass():
    return [
        tube("M20,30 Q32,56 4,68", TEAL, 5),
        _handle(30, grip=CREAM),
        shape(
            "M-10,30 Q-8,-6 -20,-44 Q-16,-68 8,-78 Q2,-60 18,-46 Q20,-6 11,30Z", CORAL, inside=[
                line("M-8,24 Q-6,-6 -16,-44 Q-12,-64 4,-74", "#ffd9d9", 7),
                [fill(ellipse(x, y, 3.2), shade(CORAL, .4)) for x, y in ((6, -40), (9, -22), (4, -6))]
            ]),
        shape(puff(0, 29, 22, 6), TEAL),
        shape(ellipse(0, 28, 7), WHITE, 3, 3)
    ]


def cactus_club():
    green = "#58b85a"
    spines = [line(f"M{x},{y} l10,-4", INK, 3) for x, y in ((22, -52), (24, -32), (20, -10), (14, 10))]
    return [
        _handle(20, grip=ORANGE),
        mirrored(spines),
        shape("M-10,28 C-34,-30 -30,-68 0,-68 C30,-68 34,-30 10,28Z", green,
              inside=[line("M0,-66 V26 M-10,-62 Q-20,-30 -5,26 M10,-62 Q20,-30 5,26", shade(green, .35), 2.5)]),
        shape(star(0, -67, 15, 6, .62, 5), PINK, 3.5, 3),
        fill(ellipse(0, -67, 4), YELLOW)
    ]


def scimitar():
    d = "M-8,30 C-8,-8 -34,-44 4,-80 C0,-58 10,-50 22,-46 C8,-26 16,4 9,30Z"
    return [
        _handle(30, grip=DARK_WOOD),
        shape(d, "#ffab2e", inside=line("M-6,28 C-6,-8 -30,-44 2,-76", "#fff0b0", 9)),
        tube("M-24,36 Q-18,26 0,30 T24,24", GOLD, 7),
        shape(ellipse(0, 30, 8), TEAL, 3.5, 3),
        sparkle(-20, -50, 11)
    ]


def frost_hammer():
    return [
        _handle(-20, "#cbb8f5", BLUE),
        group(bell(ICE, PURPLE), at=(0, -34), rotate=90, scale=.9),
        sparkle(-2, -46, 11)
    ]


def ember_blade():
    blade = poly([(0, -82), (19, -54), (13, -42), (21, -28), (13, -14), (20, 2), (12, 26), (-12, 26), (-20, 2),
                  (-13, -14), (-21, -28), (-13, -42), (-19, -54)], 5)
    return [
        glow(0, -24, 48, ORANGE, .6, 66),
        _handle(30, grip="#65405f"),
        shape(blade, "#ff6a2e", inside=fill(leaf(0, 44, 0, -64, .14), YELLOW)),
        shape(poly([(-33, 10), (-14, 22), (14, 22), (33, 10), (24, 36), (-24, 36)], 3), "#65405f"),
        shape(ellipse(0, 29, 8), RED, 3.5, 3)
    ]


def rainbow_wand():
    return [
        _handle(-20, WHITE, PINK),
        line("M-4,0 l8,-5 M-4,14 l8,-5 M-4,28 l8,-5", PINK, 4),
        line("M-26,-32 V-40 A26,26 0 0 1 26,-40 V-32", INK, 30),
        [
            line(f"M{-r},-32 V-40 A{r},{r} 0 0 1 {r},-40 V-32", color, 6.5)
            for r, color in ((34, RED), (28.5, YELLOW), (23, GREEN), (18, BLUE))
        ],
        mirrored(shape(puff(27, -26, 14, 8, 6), WHITE, 3.5, 3)),
        shape(star(0, -28, 18), GOLD, 3.5, 4)
    ]


def thunder_maul():
    return [
        _handle(-20, STEEL, PURPLE),
        shape(poly([(0, -78), (10, -58), (-10, -58)], 2), GOLD),
        shape(box(-34, -60, 68, 48, 6), "#5f7fe0"),
        mirrored(shape(box(28, -65, 16, 58, 6), GOLD)),
        group(icons.stamina(), at=(0, -37), scale=.5)
    ]


def scythe():
    return group(
        _handle(-56, CREAM, PURPLE),
        shape("M4,-66 C-36,-84 -70,-54 -70,-10 C-54,-40 -28,-48 4,-40Z", "#d9ccff",
              inside=line("M-68,-12 C-54,-40 -28,-48 4,-40", "#9be23f", 10)),
        group(icons.skull(), at=(2, -53), scale=.46), [shape(ellipse(0, y, 8, 5), CREAM, 3, 2) for y in (-14, 10)],
        at=(16, 4))


def scepter():
    wing = [shape(leaf(6, -16, x, y, .32), WHITE, 3.5, 3) for x, y in ((38, -8), (46, -28))]
    return [
        glow(0, -44, 52, YELLOW, .9),
        _handle(-20, GOLD, PURPLE),
        mirrored(wing),
        shape(star(0, -46, 36), GOLD),
        shape(star(0, -46, 18), "#b57cff", 3, 4),
        shape(ellipse(0, -12, 9), PINK, 3.5, 3),
        gloss(-4, -51, 4, 2),
        sparkle(-36, -66, 9, outline=2),
        sparkle(30, 14, 8, outline=2)
    ]


WEAPONS = (
    twig,
    paper_sword,
    ladle,
    slingshot,
    mallet,
    cutlass,
    lambda: _bow(
        TEAL, CORAL, WHITE,
        group(
            shape("M0,8 L-17,-10 Q-12,-26 0,-26 Q12,-26 17,-10Z", "#ffe3d0", 3.5, 3, inside=line(
                "M0,6 V-24 M0,6 L-9,-22 M0,6 L9,-22", CORAL, 2)), at=(30, -28), rotate=36)),
    cactus_club,
    scimitar,
    lambda: _bow(ICE, "#bfa2f2", WHITE, [
        shape(poly([(x - 8, y), (x + reach, y - 30), (x + 8, y + 6)], 2), "#e6f8ff", 3.5, 3)
        for x, y, reach in ((20, -30, 6), (35, -20, 16), (46, -6, 20))
    ]),
    frost_hammer,
    ember_blade,
    lambda: _bow(RED, GOLD, ORANGE, [
        shape(leaf(x, y, x + dx, y + dy, .34), color, 3.5, 3) for x, y, dx, dy, color in
        ((38, -8, 34, -14, "#ff6a2e"), (28, -18, 34, -28, ORANGE), (14, -24, 26, -38, YELLOW))
    ]),
    rainbow_wand,
    thunder_maul,
    scythe,
    scepter,
)


def art():
    for number, draw in enumerate(WEAPONS, 1):
        yield f"item001/i{number}.png", svg(150, 150, group(draw(), at=(74, 69), rotate=42, scale=.86))
    yield "item001/i18.png", svg(
        150, 150,
        [group(group(icons.dagger(), at=(22, -22)), at=(75, 98), rotate=a - 45, scale=.92) for a in (-38, 38, 0)])
    yield "item001/i999.png", svg(150, 150, group(food_basket(), at=(75, 68), scale=1.08))
