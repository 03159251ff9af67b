"""Frostbell Peak."""
from .face import face
from .figure import CREAM, GOLD, PINK, WHITE, WOOD, dark, light
from .parts import (CHEEKS, EGG, ROUND_HEAD, TUFTED_HEAD, bird_feet, brush_tail, feet, horns, pointed_ears, puff, ruff,
                    sitting, spots, standing, zigzag)
from .props import bell, bow, cape, collar, crescent, crystals, gem, hat, scarf, sprig
from .shapes import burst, cloud, leaf, oval, petal, polar, star, sym, tube

SNOW = "#f2f7ff"
ICE = "#8fdcff"
LILAC = "#b99cf2"
AURORA = ("#6ff0c0", "#6fc8ff", "#b98cff", "#ff9ddb")


def penguin(f, grand):
    coat = "#41508f" if grand else "#8fa5d8"
    if grand:
        cape(f, -240, "#8f66d8", 176, WHITE)
        f.part(tube((-158, -10, 6), (-164, -230, 6)), GOLD)
        crystals(f, -164, -226, .8)
    bird_feet(f)
    for side in f.both():
        f.part(leaf(96, -164 if side > 0 else -130, 104, 28, 142 if side > 0 else 72), coat)
    if not grand:
        ruff(f, 0, -266, coat, 3, 52, 13, start=-36, end=36)
    mask = spots(WHITE, (0, -66, 90, 84), (-42, -186, 52, 54), (42, -186, 52, 54), (0, -150, 70, 50))
    with f.at(scale=1.08 if grand else 1):
        f.part(EGG, coat, mask + (spots("#ffe27a", (0, -108, 60, 34)) if grand else []))
        if grand:
            for _ in f.both():
                f.part(leaf(40, -216, 96, 12, 70), GOLD)
            crystals(f, 0, -262, 1.05, (-46, 46, -23, 23, 0), spacing=.9)
            collar(f, 0, -258, 54, GOLD)
            for _ in f.both():
                puff(f, 74, -124, 54, 24)
            gem(f, 0, -114, 20, LILAC)
        else:
            scarf(f, 0, -112, 112, LILAC)
        face(f, 0, -186, .98, "bold" if grand else "round", "beak", "#3f8fe0", 44)


def snowman(f, grand):
    for side in f.both(0, -20 if grand else 0):
        f.part(tube((96, -120, 8), (150, -128 + side * 16, 7), (172, -146 + side * 30, 7)), WOOD)
        f.part(oval(178, -156 + side * 30, 23, 27, 30), LILAC if grand else PINK)
    if grand:
        for _ in f.both():
            crystals(f, 76, -150, 1.2, (58, 14, 36))
        f.part(oval(0, -96, 124, 98), SNOW)
        for y in (-104, -62):
            gem(f, 0, y, 13, "#3f8fe0")
    else:
        feet(f, ICE)
    with f.at(0, -248 if grand else -132, .8 if grand else 1):
        if not grand:
            f.part(tube(*[(*polar(0, -4, 130, a), 10) for a in range(-80, 81, 32)]), LILAC)
        f.part(oval(0, 0, 126, 116), SNOW)
        if grand:
            hat(f, 12, -94, 1.3, "#4a4a8f", LILAC, 8, 92)
            f.part(star(56, -110, 22, 6), WHITE)
        else:
            for _ in f.both():
                puff(f, 118, -40, 36, 42, PINK, 9)
        face(f, 0, 0, 1.12, "bold" if grand else "round", "smirk" if grand else "open", "#3f8fe0", drop=36)
        f.part(leaf(8, 20, 70 if grand else 38, 12, -98), "#ff8f3a")
    if grand:
        bow(f, 0, -156, .95, "#8f66d8")


def bellflower(f, grand):
    for _ in f.both():
        if grand:
            f.part(tube((30, -300, 6), (120, -332, 6), (178, -290, 5), (184, -236, 3)), GOLD)
            bell(f, 184, -244, 1.25)
            crystals(f, 104, -150, .9, (84, 60), LILAC)
        else:
            sprig(f, 76, -170, 112, 56, "#8fe8c8")
            sprig(f, 80, -156, 84, 96, "#8fe8c8")
    f.part(oval(8, -42, 30), GOLD, gloss=True)
    if grand:
        f.part(sym("M0 -310 C110 -310 96 -180 124 -126 Q140 -100 156 -86 Q90 -54 0 -54"), ICE,
               [("M-60 -320 L-84 -60 L-170 -60 L-120 -320", light(ICE)), ("M66 -320 L90 -60 L170 -60 L120 -320", "#8fb8ff")], fade=WHITE)
        f.part(tube((-148, -84, 14), (0, -60, 16), (148, -84, 14)), GOLD)
        for x, y in ((-84, -70), (0, -60), (84, -70)):
            gem(f, x, y, 12, LILAC)
        bow(f, 0, -312, 1.6, LILAC)
        gem(f, 0, -312, 17, ICE)
    else:
        f.part(tube((0, -280, 8), (4, -330, 7), (36, -346, 6), (48, -322, 5)), "#5fc8a0")
        f.part(sym("M0 -290 C104 -290 100 -180 112 -130 Q120 -92 148 -70 Q104 -52 78 -84 Q64 -50 44 -44 Q20 -54 0 -80"), ICE, gloss=True, fade="#c9c0ff")
        ruff(f, 0, -294, "#5fc8a0", 4, 64, 16, leaf, .7, 105, 255)
    face(f, 0, -178, 1, "lash" if grand else "round", "open" if grand else "o", "#7a5fe0", 45)


def seal(f):
    ruff(f, 140, -70, SNOW, 2, 86, 26, start=4, end=66)
    f.part(petal(-84, -46, 84, 26, 248), SNOW)
    f.part("M-20 -250 C70 -250 104 -190 112 -130 Q124 -90 160 -92 C164 -20 90 0 -10 0 C-110 0 -152 -50 -150 -124 C-148 -200 -100 -250 -20 -250",
           SNOW, spots("#cfdcf5", (84, -110, 10), (108, -76, 8), (60, -206, 8)), gloss=True)
    f.part(petal(34, -48, 88, 26, 118), SNOW)
    with f.at(-26):
        for _ in f.both():
            f.flat(oval(40, -192, 11, 7), "#b5c4e8")
            f.line("M86 -112 L112 -116", width=3.5)
            f.line("M84 -98 L108 -92", width=3.5)
        face(f, 0, -142, 1.2, mouth="nose", iris="#3f8fe0", gap=44, drop=24)


def yeti(f):
    skin = "#7fb8f0"
    feet(f, skin, 60, 1.2)
    horns(f, LILAC, 64, -272, .95, 16)
    for side in f.both():
        hand = (164, -226) if side < 0 else (160, -76)
        f.part(tube((96, -160, 34), (146, (hand[1] - 150) / 2, 34), (*hand, 28)), SNOW)
        f.part(cloud(hand[0] + 2, hand[1] + side * 16, 30, 28, 6, .12), skin)
    f.part(burst(0, -166, 140, 150, 19, .11), SNOW, spots("#dce6fb", (0, -70, 62, 44)))
    f.part(sym("M0 -228 L18 -246 L34 -232 C100 -256 112 -124 0 -124"), skin)
    face(f, 0, -192, .88, mouth="fang", iris="#3f5fd0", gap=44, drop=24)


def mammoth(f, grand):
    fur = "#a58cc8" if grand else "#c0a0d0"
    if grand:
        f.part("M-10 -170 L50 -330 L74 -300 L104 -372 L186 -150", "#7fb0e8", [(zigzag(-290, -120, 20), WHITE)])
        crystals(f, 160, -160, .9, (50, 16))
    f.part(tube((150, -110, 8), (186, -92, 7), (192, -60, 12)), dark(fur))
    for x in (-66, 80, -10, 124):
        f.part(tube((x, -90, 32), (x, -30, 31)), dark(fur, .14 if x in (-66, 80) else .02), spots(CREAM, (x - 15, -4, 10), (x + 9, -2, 10)))
    f.part(burst(46, -128, 132, 96, 17, .15), fur, [(cloud(70, -220, 110, 54, 9), WHITE)] if grand else ())
    with f.at(-56, -196, .98):
        for _ in f.both():
            f.part(cloud(108, -4, 50, 62, 7, .1), fur, spots("#ffc2d8", (110, 0, 28, 38)))
        f.part(ROUND_HEAD, fur)
        f.part(burst(0, -80, 66, 40, 9, .4), WHITE if grand else dark(fur))
        if grand:
            crystals(f, 0, -88, .72)
        face(f, 0, -4, .98, "bold" if grand else "round", None, "#3f8fe0", 52)
        for _ in f.both():
            tusk = ((42, 54, 16), (76, 108, 17), (132, 104, 13), (152, 44, 3)) if grand else ((42, 54, 12), (60, 84, 10), (84, 84, 3))
            f.part(tube(*tusk), ICE if grand else WHITE, fade=WHITE)
        f.part(tube((0, 26, 26), (0, 84, 21), (-14, 126, 17), (-46, 124, 14)), fur, fade=fur)
        for y in (54, 74):
            f.line(f"M-10 {y} Q0 {y + 6} 10 {y}", dark(fur, .4), 4)


def wolf(f, grand):
    stripes = [(tube((0, -10 - i * 40, 30), (70, -30 - i * 40, 30), (140, -20 - i * 40, 30)), tint) for i, tint in enumerate(AURORA)]
    if grand:
        brush_tail(f, AURORA[0], WHITE, 110, -126, 1.05, 2, marks=stripes)
        standing(f, SNOW, WHITE, None, 84, 1.05, [(star(100, -10, 20, 4, .4), LILAC), (star(66, -26, 11, 4, .4), ICE)])
        ruff(f, -46, -232, AURORA, 13, 156, 40, leaf, 1, 34, 326)
        ruff(f, -46, -190, WHITE, 5, 100, 26, leaf, 1, 130, 230)
    else:
        brush_tail(f, AURORA[0], AURORA[3], 56, -34, 1.05, 14, marks=stripes)
        sitting(f, SNOW, WHITE, "#cfdcfb")
        collar(f, 0, -124, 52, AURORA[2], AURORA[0])
    with f.at(*((-46, -250, .88) if grand else (0, -210, .96, 6))):
        pointed_ears(f, SNOW, LILAC, length=104 if grand else 88, width=38)
        f.part(TUFTED_HEAD, "#c9d8fb", [(CHEEKS, WHITE), (leaf(0, 40, 124, 26), WHITE)])
        if grand:
            crystals(f, 0, -56, 1.25, (0,), AURORA[1])
        else:
            f.flat(crescent(0, -44, 17, -30), AURORA[2])
        face(f, 0, 8, 1, "bold" if grand else "round", "nose" if grand else "pant", "#2fc0b0", drop=32)


LINES = (penguin, snowman, bellflower, seal, yeti, mammoth, wolf)
