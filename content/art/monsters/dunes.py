"""Amber Dunes."""
from .face import face
from .figure import CREAM, GOLD, PINK, RED, WHITE, WOOD, dark, light
from .parts import (CHEEKS, ROUND_HEAD, TUFTED_HEAD, bands, brush_tail, feather_wings, feet, pointed_ears, puff,
                    round_ears, ruff, sitting, spots, standing, zigzag)
from .props import collar, crown, flower, gem, headdress, moustache, sprig
from .shapes import burst, leaf, oval, star, sym, tube

OCHRE = "#f2b85f"
CLAY = "#dd7a4e"
LAPIS = "#3a72c8"
TURQUOISE = "#3fd0c8"


def cactus(f, grand):
    skin = "#6fbf62"
    top, width = (-300, 88) if grand else (-250, 124)
    feet(f, dark(skin, .15), 52)
    for side in f.both():
        if grand:
            f.part(tube((70, -110 + side * 14, 27), (146, -118 + side * 14, 28), (160, -190 + side * 20, 28)), skin)
            flower(f, 162, -220 + side * 20, 28, PINK if side > 0 else GOLD)
        else:
            f.part(oval(128, -128 + side * 18, 24, 34, 40), skin)
            for x, y, turn in ((70, -222, 36), (104, -184, 60), (118, -64, 104)):
                f.part(leaf(x, y, 38, 7, turn), CREAM)
    ribs = [(tube((x * .5, top, 2), (x, top / 2, 5), (x * .8, -10, 3)), dark(skin, .14)) for x in (-width * .8, width * .8, 0)]
    f.part(sym(f"M0 {top} C{width * .8} {top} {width} {top + 70} {width} -110 C{width} -30 {width * .7} -14 0 -14"), skin, ribs[:2], gloss=True)
    if grand:
        f.part(sym("M0 -128 Q60 -130 94 -146 L106 -92 L0 -30"), RED, [(zigzag(-104, 14, 18), GOLD), (zigzag(-76, 10, 18), TURQUOISE)])
        f.part(sym("M0 -390 C44 -390 56 -330 66 -290 L0 -280"), OCHRE, [(zigzag(-328, 18, 16), RED)])
        f.part(sym("M0 -296 Q110 -290 172 -322 C190 -270 90 -250 0 -250"), OCHRE, bands(RED, (-272,), 9, 34))
        face(f, 0, -208, .92, "bold", None, gap=44)
        moustache(f, 0, -168, 1.2, "#6b4040")
    else:
        flower(f, 14, -262, 56, "#ff8fb5")
        face(f, 0, -130, 1.1, mouth="cat")


def fennec(f, grand):
    fur = "#fbd596"
    if grand:
        f.part("M0 -200 C70 -270 120 -210 206 -276 Q200 -236 176 -224 Q200 -216 216 -218 C150 -150 80 -210 0 -170", TURQUOISE)
        brush_tail(f, fur, CLAY, 116, -116, .82, 22)
        standing(f, fur, WHITE, None, 84, .92)
        collar(f, -44, -172, 58, GOLD, LAPIS)
    else:
        brush_tail(f, fur, CLAY, 56, -30, .8, 26)
        with f.at(scale=.88):
            sitting(f, fur, paws=WHITE)
    with f.at(*((-46, -256, .88) if grand else (0, -186, .95, 5))):
        pointed_ears(f, fur, "#ffb0a0", 52, -40, 168, 58, 24 if grand else 38, CLAY if grand else None)
        f.part(TUFTED_HEAD, fur, [(CHEEKS, WHITE)], gloss=True)
        if grand:
            f.part(tube((-84, -54, 7), (0, -50, 8), (84, -54, 7)), GOLD)
            gem(f, 0, -50, 19, TURQUOISE)
        face(f, 0, 10, 1, "bold" if grand else "round", "nose", "#2fa8b0", drop=32)


def scarab(f, grand):
    shell, skin = "#f5a02e", "#4a8fa8"
    if grand:
        for _ in f.both():
            ruff(f, 70, -170, (LAPIS, TURQUOISE), 6, 166, 24, start=30, end=116, tip=GOLD)
        f.glow(0, -330, 110, "#fff3a8")
        f.part(burst(0, -330, 74, 74, 12, .26), GOLD)
        f.part(oval(0, -330, 44), "#ff6b3e", gloss=True)
    for _ in f.both():
        for x, y in ((116, -100), (84, -60)):
            f.part(tube((x - 16, y, 13), (x + 26, y + 16, 12), (x + 30, -12, 12)), dark(skin))
        f.part("M0 -262 C90 -262 142 -200 140 -130 C138 -70 90 -44 0 -44", shell, spots(light(shell), (104, -170, 14), (66, -222, 17), (116, -118, 9)))
    f.part(oval(0, -108, 104, 82), skin, gloss=True)
    for _ in f.both():
        f.part(oval(52, -24, 26, 20), dark(skin))
        if grand:
            f.part(tube((34, -176, 20), (84, -240, 17), (92, -310, 12), (66, -366, 3)), GOLD)
    if grand:
        gem(f, 0, -166, 17)
    else:
        f.part(sym("M0 -228 Q14 -250 30 -250 Q36 -226 14 -208 Q14 -190 26 -174 Q14 -162 0 -162"), CREAM)
    face(f, 0, -110, 1, "bold" if grand else "round", "open", GOLD)


def pot(f):
    feet(f, dark(CLAY), 50, .9)
    for _ in f.both():
        f.part(tube((84, -214, 12), (150, -216, 12), (166, -160, 12), (122, -116, 14)), CLAY)
    for turn, length in ((-48, 76), (44, 82), (-2, 104)):
        sprig(f, 0, -276, length, turn, "#5fc8a0")
    f.part(sym("M0 -270 L70 -270 Q56 -240 76 -224 C160 -170 136 -60 66 -20 L0 -16"), CLAY,
           bands(CREAM, (-76,), 34, 14) + [(zigzag(-66, 11, 16), TURQUOISE)] + bands(dark(CLAY), (-232,), 9, 10), gloss=True)
    f.part(tube((-76, -272, 16), (0, -266, 17), (76, -272, 16)), light(CLAY, .25))
    f.line("M92 -206 L78 -188 L92 -178", width=4)
    face(f, 0, -150, 1.05, mouth="open", iris="#2fa8b0")


def camel(f):
    f.part(tube((136, -140, 7), (162, -116, 6), (166, -84, 6)), OCHRE)
    f.part(leaf(166, -92, 44, 15, 176), WOOD)
    f.part(oval(68, -176, 64, 76), OCHRE)
    standing(f, OCHRE, CREAM, "#a9714b", 76, .95)
    for x in (16, 50, 86, 120):
        f.part(leaf(x, -122, 34, 10, 180), GOLD)
    f.part("M4 -124 C-2 -290 138 -290 132 -124 Q68 -108 4 -124", RED, [(zigzag(-160, 14, 16), GOLD), (zigzag(-206, 14, 16), TURQUOISE)])
    f.part(tube((-44, -170, 42), (-62, -260, 38)), OCHRE, seam=.95)
    collar(f, -50, -196, 42, TURQUOISE, RED)
    with f.at(-70, -290, .84, -6):
        pointed_ears(f, OCHRE, PINK, 80, -40, 58, 24, 84)
        f.part(ROUND_HEAD, OCHRE, gloss=True)
        puff(f, 0, -86, 54, 32, WOOD)
        f.part(oval(0, 54, 72, 46), CREAM)
        for _ in f.both():
            f.line("M16 34 L28 28", width=6)
        face(f, 0, -10, 1.05, "sleepy", "cat", drop=58, gap=50)


def cobra(f, grand):
    skin = "#f0a04a"
    diamonds = lambda y, xs: [(star(x, y, 19, 2, .8), LAPIS if grand else "#b8503c") for x in xs]
    f.part(tube((100, -40, 26), (164, -74, 19), (166, -134, 13), (186, -164, 6)), skin, bands(GOLD if grand else CREAM, (-140, -112), 12, 0))
    f.part(tube((-100, -44, 34), (0, -36, 38), (100, -44, 34)), skin, diamonds(-38, (-100, -50, 0, 50, 100)))
    f.part(tube((-66, -96, 30), (0, -90, 33), (66, -96, 30)), skin, diamonds(-92, (-72, 72)))
    with f.at(0, -262):
        if grand:
            f.part(sym("M0 -126 C130 -126 190 -60 176 10 C164 80 70 110 40 160 L0 160"), GOLD, bands(LAPIS, range(-110, 150, 46), 22, -40))
        else:
            f.part(sym("M0 -80 C110 -80 146 -20 128 34 C112 84 60 100 36 140 L0 140"), CLAY, spots(CREAM, (-96, 52, 15), (96, 52, 15)))
    f.part(tube((0, -220, 42), (-10, -140, 42), (4, -96, 38)), skin, [(tube((0, -220, 26), (-10, -140, 27), (4, -80, 26)), CREAM)])
    for y in (-150, -124, -98):
        f.line(f"M-30 {y} Q-6 {y + 10} 18 {y}", "#d8a868", 4)
    with f.at(0, -256, .88, 0 if grand else 7):
        f.part(ROUND_HEAD, skin, spots(CREAM, (0, 84, 84, 44)) + ([] if grand else diamonds(-58, (0,))), gloss=True)
        if grand:
            crown(f, 0, -74, 1.15, jewel=TURQUOISE)
        else:
            f.part("M-5 44 L-5 70 L-14 86 L0 78 L14 86 L5 70 L5 44", "#ff5f7a")
        face(f, 0, 6, 1.05, "bold" if grand else "round", "fang" if grand else "cat", "#2fa86a", drop=28)
    if grand:
        collar(f, -4, -162, 46, GOLD, RED)


def lion(f, grand):
    feather_wings(f, *((TURQUOISE, LAPIS, 84, -140, 1.08, -12) if grand else (WHITE, TURQUOISE, 58, -108, .6, 10)))
    f.part(tube((70, -30, 9), (140, -34, 8), (160, -76, 8)), OCHRE)
    f.part(leaf(158, -66, 56, 21, 16), CLAY)
    with f.at(scale=1.1 if grand else 1):
        sitting(f, OCHRE, CREAM, GOLD if grand else CREAM)
    with f.at(0, -248 if grand else -208, .84 if grand else .96):
        if grand:
            f.part(burst(0, -14, 182, 172, 16, .22), "#ff8a3e", fade=GOLD)
            headdress(f)
        round_ears(f, OCHRE, CLAY, 82, -68, 36)
        f.part(ROUND_HEAD, OCHRE, spots(CREAM, (0, 54, 50, 36)), gloss=True)
        if grand:
            f.part(tube((-84, -58, 11), (0, -68, 13), (84, -58, 11)), GOLD)
        else:
            ruff(f, 0, -70, CLAY, 3, 58, 17, leaf, start=-38, end=38)
        gem(f, 0, -66 if grand else -42, 24 if grand else 15, "#ff7a2e")
        face(f, 0, 8, 1, "bold" if grand else "round", "nose", "#2f8fc8", drop=34)
    if not grand:
        collar(f, 0, -122, 50, GOLD, TURQUOISE)


LINES = (cactus, fennec, scarab, pot, camel, cobra, lion)
