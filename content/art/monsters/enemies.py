"""The dungeons' enemies, two to a dungeon. They scowl, so that nobody takes one for a monster to collect."""
from .face import MOUTHS, face
from .figure import CREAM, GOLD, GREEN, INK, PINK, RED, WHITE, WOOD, dark, light
from .parts import (GHOSTFIRE, ROUND_HEAD, bands, bat_wings, feet, fire, horns, pointed_ears, puff, round_ears, ruff,
                    sitting, spots, upright)
from .props import bolt, cap, cracks, crystals, gem, pincer, scarf, sprig
from .shapes import box, burst, cloud, leaf, oval, star, sym, tube

STEEL = "#a8b4cc"


def scowl(f, x, y, scale=1, mouth="grr", iris=RED, eyes="angry", **layout):
    face(f, x, y, scale, eyes, mouth, iris, **{"drop": 36, "blush": None, **layout})


def fists(f, colour, x, y):
    for _ in f.both(x, y):
        f.part(tube((0, 0, 13), (44, 8, 12), (56, -28, 12)), colour)
        f.part(oval(56, -38, 24), colour)


def turnip(f):
    for turn in (-56, 56, -24, 24):
        sprig(f, 0, -240, 140 if abs(turn) > 30 else 158, turn, GREEN if abs(turn) < 30 else "#3f9f4a")
    feet(f, "#d8b890", 62, .85)
    fists(f, CREAM, 110, -126)
    f.part(sym("M0 -262 C90 -262 134 -210 132 -150 C130 -70 40 -56 14 -30 L0 -6"), CREAM, [(cloud(0, -262, 170, 76, 14), "#b85fc0")], gloss=True)
    f.line("M-96 -104 L-70 -96", "#c8a078")
    f.line("M74 -92 L96 -102", "#c8a078")
    scowl(f, 0, -158, 1.1, iris="#a04fb0")


def rat(f):
    fur = "#9a8fa8"
    f.part(tube((60, -50, 11), (140, -30, 10), (176, -84, 8), (150, -140, 6), (176, -176, 3)), PINK)
    upright(f, fur, "#e0d8e0", soles=PINK)
    f.part(tube((-124, -30, 8), (-156, -240, 7)), STEEL)
    f.part(oval(-163, -280, 36, 50, -8), STEEL, spots(dark(STEEL, .12), (-163, -278, 23, 36, -8)), gloss=True)
    f.part(tube((-70, -140, 19), (-134, -120, 19)), fur)
    f.part(tube((72, -140, 19), (92, -104, 19)), fur)
    scarf(f, 0, -156, 66, RED)
    with f.at(10, -238, .9, 6):
        round_ears(f, fur, PINK, 84, -80, 54)
        f.part(sym("M0 -88 C70 -88 108 -40 108 10 C104 60 40 90 0 94"), fur, spots("#e0d8e0", (0, 72, 56, 46)))
        scowl(f, 0, -2, 1.05, "buck", drop=50)
        for _ in f.both():
            f.line("M50 46 L124 36", width=3.5)
            f.line("M50 58 L118 70", width=3.5)


def sneezecap(f):
    stem = "#dfe8c0"
    for x, y, radius in ((-160, -84, 34), (164, -110, 28), (140, -48, 19), (-186, -140, 17)):
        puff(f, x, y, radius, colour="#d8f06a")
    feet(f, dark(stem), 50)
    f.part(sym("M0 -230 L76 -230 C88 -160 108 -110 104 -66 C100 -20 50 -16 0 -16"), stem)
    for x in (-132, -104, 112, 140):
        f.part(tube((x, -214, 9), (x, -180 + x % 5 * 4, 12)), "#d8f06a")
    cap(f, 0, -206, 1.05, "#8f4fc8", "#d8f06a", 5)
    scowl(f, 0, -146, 1, "wide", "#8f4fc8", gap=46, drop=52)
    f.part(oval(0, -116, 20, 16), "#ff7f8f", gloss=True)


def spider(f):
    fur = "#6a559a"
    f.part(oval(0, -226, 96, 88), dark(fur, .1), [(star(0, -268, 30, 4), "#5fe8d0")], gloss=True)
    for _ in f.both():
        for knee, foot in (((150, -270), (204, -150)), ((164, -206), (192, -50)), ((140, -140), (152, -10)), ((96, -90), (92, -8))):
            f.part(tube((60, -130, 15), (*knee, 15), (*foot, 8)), fur, spots("#ff9a3e", (*knee, 20)))
    f.part(burst(0, -128, 116, 98, 20, .08), fur)
    for _ in f.both():
        f.flat(oval(18, -186, 10), "#ffb52e", width=3.5)
        f.flat(oval(46, -190, 7), "#ffb52e", width=3.5)
    scowl(f, 0, -134, 1.05, "fang", "#ff9a3e")


def urchin(f):
    skin = "#7a4fa8"
    ruff(f, 0, -164, (dark(skin), skin), 20, 178, 20, leaf, .92, tip="#ff8fb5")
    f.part(oval(0, -164, 112, 106), skin, [(sym("M0 -214 Q70 -216 130 -190 L130 -290 L0 -290"), RED)]
           + spots(WHITE, (-56, -232, 9), (0, -246, 10), (56, -232, 9)))
    for turn in (64, 112):
        f.part(leaf(104, -200, 72, 19, turn), RED)
    f.part("M-150 -86 C-204 -150 -196 -220 -164 -262 C-160 -200 -140 -150 -126 -100", "#e0eaf8")
    f.part(tube((-166, -78, 8), (-112, -100, 8)), GOLD)
    f.part(oval(-128, -70, 20), skin)
    scowl(f, 0, -166, 1.02, iris=GOLD)
    f.flat(oval(49, -164, 29, 27), INK)
    f.line("M10 -212 L108 -132", width=6)


def anglerfish(f):
    skin = "#3f78a8"
    ruff(f, 124, -150, "#5fd0c8", 3, 104, 26, leaf, start=52, end=128)
    ruff(f, 56, -228, "#5fd0c8", 3, 84, 20, leaf, start=14, end=70)
    f.glow(-150, -292, 84, "#fff3a8")
    f.part(tube((-10, -256, 9), (-34, -336, 7), (-104, -356, 6), (-146, -314, 5)), skin)
    f.part(oval(-150, -292, 28), "#ffe85f", gloss=True, fade=WHITE)
    f.part(oval(0, -150, 146, 122), skin, spots("#a8dce0", (-10, -30, 130, 60)) + spots("#5fd0c8", (104, -190, 9), (120, -160, 6), (84, -216, 6)), gloss=True)
    f.part(leaf(88, -104, 80, 26, 124), "#5fd0c8")
    scowl(f, -24, -196, 1.1, None, GOLD)
    with f.at(-24, -148, 1.75):
        MOUTHS["jaws"](f)


def scorpion(f):
    shell = "#d8884a"
    for x, y, radius in ((50, -170, 38), (90, -216, 34), (100, -270, 31), (74, -316, 28), (26, -334, 26)):
        f.part(oval(x, y, radius), shell)
    f.part("M10 -358 C-40 -384 -84 -340 -78 -270 Q-54 -304 -30 -304 C10 -296 26 -336 10 -358", "#9a4fb8", gloss=True)
    for _ in f.both():
        for x, y in ((110, -72), (70, -48)):
            f.part(tube((x - 20, y, 12), (x + 26, y + 6, 12), (x + 40, -6, 5)), dark(shell))
        f.part(tube((90, -100, 17), (150, -110, 16)), shell)
        pincer(f, 156, -110, 1.05, dark(shell, .1), 14)
    f.part(oval(0, -112, 116, 86), shell, bands(dark(shell, .15), (-176,), 10, -18) + spots("#f7d98a", (0, -20, 100, 34)), gloss=True)
    scowl(f, 0, -120, 1.02, "fang", "#9a4fb8")


def chest(f):
    straps = [(box(x, -170, 14, 220, power=12), GOLD) for x in (-112, 112)]
    feet(f, dark(WOOD), 96)
    f.part(box(0, -160, 132, 70), "#6a1f45")
    for x in range(-112, 113, 45):
        f.part(leaf(x, -110, 50, 15), WHITE)
        f.part(leaf(x, -214, 54, 16, 180), WHITE)
    f.part(box(0, -74, 150, 54, power=10), WOOD, bands(dark(WOOD), (-84, -52), 4, 0) + straps)
    f.part(tube((-146, -120, 11), (146, -120, 11)), GOLD)
    f.part(tube((6, -150, 28), (30, -112, 32), (24, -66, 26)), "#ff7f93")
    f.line("M24 -136 Q34 -110 28 -84", "#c84a6a")
    f.part(sym("M0 -334 L96 -334 C146 -330 154 -260 152 -210 L0 -210"), WOOD, straps)
    f.part(tube((-150, -210, 12), (150, -210, 12)), GOLD)
    gem(f, 0, -212, 19)
    scowl(f, 0, -270, 1.15, None, GOLD)
    for x, y in ((-170, -14), (176, -16), (150, -8)):
        f.part(oval(x, y, 22, 13), GOLD)


def ice_cube(f):
    ice = "#8fd8fa"
    crystals(f, 50, -256, .95)
    feet(f, dark(ice, .15), 66, 1.15)
    f.part(box(0, -150, 126, 122, -3, 8), ice, [("M-130 -170 L-30 -280 L10 -280 L-130 -126", light(ice, .6)), (cloud(0, -276, 160, 46, 12), WHITE)])
    f.line("M118 -190 L92 -172 L102 -150", WHITE)
    f.line("M-70 -34 L-62 -62 L-84 -76", WHITE)
    for side in f.both():
        f.part(box(158, -112 + side * 26, 42, 44, 14, 6), ice, gloss=True)
    scowl(f, 0, -156, 1.25, iris="#3f5fd0", gap=44)


def ice_bat(f):
    fur = "#7f92e0"
    for _ in f.both():
        for x, y in ((132, -140), (176, -160), (216, -184)):
            f.part(leaf(x, y - 16, 84, 11, 180), "#d8f5ff")
        f.part(leaf(34, -90, 66, 15, 176), "#d8f5ff")
    bat_wings(f, fur, "#8fdcff", 66, -176, .92)
    for _ in f.both():
        crystals(f, 44, -240, 1.25, (18,))
    f.part(burst(0, -170, 110, 104, 18, .1), fur, [(burst(0, -70, 70, 40, 9), WHITE)])
    scowl(f, 0, -182, 1.02, "fang", "#4fd0f0", gap=45)


def slug(f):
    for side in f.both():
        fire(f, 52 - side * 76 if side > 0 else 128, -252, 78, 14)
    f.part("M-76 -272 C0 -272 14 -200 6 -130 C50 -90 140 -80 196 -26 C200 4 150 4 120 -4 Q80 8 40 -4 Q-10 8 -60 -4 C-130 10 -190 -4 -152 -50 "
           "C-140 -90 -166 -130 -166 -186 C-164 -240 -130 -272 -76 -272", "#ff6b2e", [(cloud(10, 0, 220, 40, 16), GOLD)], gloss=True, fade="#ffb52e")
    f.part("M-6 -100 L4 -176 L56 -214 L124 -190 L166 -124 L164 -64 Q70 -46 -6 -100", "#5f4c6a")
    cracks(f, "M58 -204 L70 -150 L40 -116", "M70 -150 L116 -130 L126 -78", "M116 -130 L138 -156")
    scowl(f, -80, -186, .92, iris="#a02e3e", gap=44)


def imp(f):
    skin = "#ee5250"
    bat_wings(f, "#6a3f6a", "#a85f8f", 50, -150, .7)
    f.part(tube((50, -56, 10), (130, -36, 8), (160, -84, 7)), skin)
    f.part(leaf(158, -76, 56, 24, 16), "#6a3f6a")
    upright(f, skin, "#ffb08a", .85, bands("#5f4c6a", (-72,), 60, 8))
    f.glow(-156, -300, 70, "#ffb52e")
    f.part(tube((-150, -270, 8), (-184, -280, 7), (-192, -314, 3)), "#ffb52e")
    f.part(tube((-124, -16, 7), (-148, -250, 8), (-158, -350, 4)), "#6a6a88", bands("#ffb52e", (-370,), 120, 0))
    f.part(tube((-60, -140, 17), (-134, -124, 19)), skin)
    f.part(tube((62, -140, 17), (90, -104, 18)), skin)
    with f.at(6, -236, .92, 5):
        pointed_ears(f, skin, "#ffb08a", 88, 4, 66, 24, 68)
        horns(f, "#5f4c6a", size=1.1)
        f.part(ROUND_HEAD, skin, gloss=True)
        scowl(f, 0, -6, 1.05, "jaws", GOLD, drop=34)


def storm_cloud(f):
    for x, size, turn in ((-90, 1, 200), (90, 1, 160), (0, 1.15, 184)):
        bolt(f, x, -130, size, turn)
    f.part(cloud(0, -220, 184, 120, 10), "#68689f", fade="#a5a5d0")
    for _ in f.both():
        puff(f, 150, -150, 48, 40, "#8585b8")
    scowl(f, 0, -226, 1.3, iris=GOLD)


def gargoyle(f):
    stone = "#9aa5b8"
    f.part(box(0, 14, 128, 26, power=10), dark(stone, .15))
    bat_wings(f, stone, dark(stone, .2), 52, -140, .98, -10)
    sitting(f, stone, light(stone, .3), marks=spots("#7fb86a", (78, -84, 24, 14), (-84, -40, 14)))
    with f.at(0, -208, .95):
        pointed_ears(f, stone, dark(stone), 88, 0, 66, 26, 66)
        horns(f, dark(stone), size=1.25, turn=8)
        f.part(box(0, 0, 108, 88, power=2.8), stone, [(cloud(-64, -82, 50, 26, 7), "#7fb86a")])
        f.line("M40 -86 L30 -62 L46 -50", width=4)
        scowl(f, 0, -6, 1.05, "grr", "#7fe8ff", "fierce", drop=42)
        for _ in f.both():
            f.part(leaf(34, 66, 48, 11, 10), WHITE)


def book(f):
    cover = "#a83f6a"
    for _ in f.both():
        ruff(f, 112, -190, CREAM, 3, 116, 24, leaf, start=40, end=100)
    f.part(box(0, -140, 112, 56), "#4a1838")
    with f.at(0, -70, 1, 4):
        for x in range(-90, 91, 36):
            f.part(leaf(x, -20, 44, 13), WHITE)
        f.part(box(0, -10, 120, 18, power=10), CREAM, bands("#d8b890", (-18, -8), 3, 0))
        f.part(box(0, 16, 134, 14, power=10), cover)
        f.part("M6 -60 L42 -60 Q60 0 50 66 L32 50 L12 66 Q22 0 6 -60", "#ff6f7f")
    with f.at(0, -250, 1, -5):
        for x in range(-90, 91, 36):
            f.part(leaf(x, 84, 46, 13, 180), WHITE)
        f.part(box(0, 76, 120, 18, power=10), CREAM, bands("#d8b890", (76, 84), 3, 0))
        f.part(box(0, -10, 134, 80, power=10), cover, spots(GOLD, *[(x, y, 34) for x in (-130, 130) for y in (-86, 66)]))
        gem(f, 0, -56, 17, "#a5e84f")
        scowl(f, 0, 8, 1.25, None, "#7fc83f", gap=44)


def helmet(f):
    f.glow(0, -170, 200, "#7fe86a")
    fire(f, 0, -130, 130, 180, GHOSTFIRE)
    f.part("M-10 -300 C-20 -400 110 -420 164 -300 Q130 -330 112 -322 Q136 -290 132 -256 Q80 -330 20 -290", "#9a55c8")
    f.part(sym("M0 -312 C84 -312 118 -250 118 -190 L118 -130 L136 -92 Q70 -70 0 -62"), STEEL, gloss=True)
    f.part(sym("M0 -216 L100 -238 Q112 -190 96 -166 L0 -150"), "#2a1c3c")
    f.part(tube((0, -312, 11), (0, -222, 9)), GOLD)
    for _ in f.both():
        f.part(oval(118, -192, 16), GOLD)
        for x in (20, 48, 76):
            f.line([(x, -130 - x * .12), (x, -98 - x * .18)], width=8)
        f.part(box(172, -96, 32, 34, 20, 3), STEEL, bands(GOLD, (-78,), 20, 0))
    scowl(f, 0, -194, 1.05, None, "#b8ff5f", "fierce")


FOES = (turnip, rat, sneezecap, spider, urchin, anglerfish, scorpion, chest, ice_cube, ice_bat, slug, imp, storm_cloud, gargoyle, book,
        helmet)
