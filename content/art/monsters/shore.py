"""Coral Shore."""
from .face import face
from .figure import CREAM, GOLD, GREEN, WHITE, WOOD, dark, light
from .parts import ROUND_HEAD, antlers, bands, puff, ruff, spots
from .props import bicorne, bow, crown, flower, gem, moustache, pincer, sprig
from .shapes import cloud, leaf, oval, petal, placed, polar, star, sym, tube

CORAL = "#ff7f78"
SEA = "#55d6d8"
DEEP = "#3596d0"
SAND = "#f7d98a"


def crab(f, grand):
    for side in f.both():
        for x, y in ((120, -84), (96, -60), (62, -48)):
            f.part(tube((x - 20, y, 13), (x + 24, y + 8, 13), (x + 34, -6, 6)), dark(CORAL, .12))
        f.part(tube((100, -110, 15), (146, -128, 14), (158, -160, 14)), CORAL)
        pincer(f, 160, -160, 1.1 if grand else 1.25 if side < 0 else .65, CORAL, 10)
    if grand:
        f.part(tube((0, -340, 4), (0, -424, 4)), WOOD)
        f.part("M4 -424 Q36 -428 72 -404 Q36 -398 4 -382", SEA)
        for x, top, w in ((70, -296, 32), (-70, -296, 32), (0, -356, 46)):
            notches = [(x + w * k, top + dy) for k, dy in ((-1, 0), (-.45, 0), (-.45, 14), (-.25, 14), (-.25, 0), (.25, 0), (.25, 14), (.45, 14), (.45, 0), (1, 0))]
            f.part(notches + [(x + w, top + 34), (x + w * .8, top + 42), (x + w, -160), (x - w, -160), (x - w * .8, top + 42), (x - w, top + 34)], SAND)
            f.flat(petal(x, top + 84, 30, 9), "#8f5a3c")
        f.part(star(0, -232, 22), "#ff9a3e")
    f.part(sym("M0 -206 C90 -206 134 -160 134 -112 C134 -56 70 -36 0 -36"), CORAL,
           spots(CREAM, (0, -30, 104, 40)) + spots(light(CORAL), (70, -178, 9), (94, -162, 6)), gloss=True)
    face(f, 0, -128, 1.05, "bold" if grand else "round", "smirk" if grand else "open", DEEP)


def jellyfish(f, grand):
    for side in f.both():
        for x, tint in ((84, SEA), (30, "#ffb5cf")):
            low = 0 if grand else -30
            f.part(tube((x, -170, 17), (x + 12, -110, 15), (x - 4, low - 52, 13), (x + 14, low - 16, 11), (x + 38, low - 28, 8)), tint)
        if grand:
            f.part(tube((110, -190, 13), (168, -190, 12), (190, -244 + side * 20, 10), (166, -284 + side * 30, 8)), "#ffb5cf")
    if grand:
        f.part(cloud(0, -142, 182, 48, 16, .14), "#ff9dc0")
        f.part(cloud(0, -156, 158, 38, 14, .14), WHITE)
    else:
        f.part(cloud(0, -152, 140, 34, 12, .18), "#b8f5ee")
    f.part(sym("M0 -348 C86 -348 130 -280 132 -204 C132 -160 70 -158 0 -158"), SEA,
           spots("#c8fff5", (76, -298, 15), (102, -264, 9), (46, -322, 8)), gloss=True, fade="#b8f5ee")
    if grand:
        ruff(f, 0, -334, "#ffc2d8", 5, 76, 17, start=-56, end=56)
        for x in (-52, 52, -28, 28, 0):
            f.part(oval(x, -340 + abs(x) * .22, 17 - abs(x) * .1), WHITE)
    face(f, 0, -232, 1.05, "lash" if grand else "round", "open" if grand else "cat", "#3f6fd8")


def puffer(f, grand):
    f.part("M110 -150 C150 -210 190 -226 204 -214 Q196 -180 180 -160 Q202 -136 198 -104 C170 -100 140 -120 110 -150", CORAL)
    for angle in range(15, 360, 30):
        f.part(leaf(*polar(0, -160, 112, angle), 72 if grand else 44, 16, angle), CORAL if grand else "#ffb95a")
    f.part(oval(0, -160, 134, 126), SAND, spots(WHITE, (0, -56, 130, 80)) + spots("#e8a85a", (60, -246, 10), (92, -222, 8), (28, -262, 7)), gloss=True)
    for _ in f.both():
        ruff(f, 108, -122, SEA, 3, 62, 15, start=84, end=140)
    face(f, -4, -172, 1.15, "bold" if grand else "wide", None if grand else "o", DEEP, drop=26)
    if grand:
        moustache(f, 0, -128, 1.05, WHITE)
        f.part(leaf(24, -320, 96, 24, 36), WHITE)
        bicorne(f, 0, -246, 1.1, "#34509a", -6)
        f.part(star(-6, -298, 25), GOLD)
        bow(f, 0, -62, .7, "#34509a")


def starfish(f):
    with f.at(0, -160, 1, -7):
        dots = [(oval(*polar(0, 0, r, a), size), "#ffe9b5") for a in range(0, 360, 72) for r, size in ((112, 11), (142, 8))]
        f.part(sym("M0 -184 C30 -184 42 -110 62 -84 C100 -80 176 -84 176 -52 C176 -22 120 10 98 34 C104 80 130 140 104 156 C76 170 36 116 0 104"),
               "#ff9a3e", dots, fade="#ffc46a")
        flower(f, 54, -102, 28, "#7fe8e0", WHITE)
        face(f, 0, -6, 1.05, "round/happy", "open", DEEP, 44)


def clam(f):
    shell = "#c9a5f0"
    ruff(f, 0, -80, shell, 7, 262, 52, squash=1, start=-52, end=52)
    ruff(f, 0, -80, "#ffd5e8", 7, 226, 42, squash=1, start=-50, end=50)
    f.part(oval(0, -84, 164, 40), "#ff8fb0")
    f.glow(0, -160, 150, "#ffffff")
    f.part(oval(0, -160, 100, 96), "#fff5fa", spots("#dff2ff", (50, -90, 80, 44, -30)), gloss=True)
    f.part(sym("M0 -62 Q26 -82 50 -64 Q80 -90 104 -72 Q134 -100 172 -90 C170 -30 90 0 0 0"), shell)
    for _ in f.both():
        for rib in ("M50 -62 Q44 -30 28 -6", "M104 -70 Q94 -36 66 -12"):
            f.line(rib, dark(shell, .35))
    bow(f, 58, -240, .72, CORAL, 26)
    face(f, 0, -156, .92, "lash", "smile", "#a070e0", 44)


def turtle(f, grand):
    skin, shell = "#8fe0b0", "#2fa5a8"
    f.part(leaf(140, -56, 86, 26, 116), skin)
    f.part(leaf(-70, -66, 112, 32, 238), dark(skin, .1))
    if grand:
        f.part(tube((76, -220, 15), (92, -290, 12), (80, -346, 10)), WOOD, bands("#7a4a3c", (-250, -280, -310), 7, 0))
        for turn in (-112, 112, -66, 66, -20, 26):
            sprig(f, 80, -348, 104, turn, "#3fb65a" if abs(turn) > 100 else GREEN)
        for x in (66, 94):
            f.part(oval(x, -336, 14), "#8f5a3c")
    else:
        with f.at(70, -176):
            antlers(f, CORAL, .62, x=4, y=0)
    f.part(oval(46, -56, 124, 34), CREAM)
    plates = [(star(x, y, 34, 3, 1), light(shell, .35)) for x, y in ((10, -112), (80, -112), (150, -112), (46, -172), (116, -172))]
    f.part("M-84 -76 C-80 -240 176 -244 182 -76 Q50 -44 -84 -76", shell, plates)
    f.part(tube((-80, -76, 13), (50, -60, 15), (180, -76, 13)), GOLD if grand else SAND)
    if grand:
        f.part("M-30 -180 C10 -252 130 -248 160 -166 Q140 -146 120 -168 Q96 -140 72 -166 Q40 -146 -30 -180", SAND)
        puff(f, 126, -218, 36, 26, GREEN)
        flower(f, 132, -222, 17, CORAL)
    f.part(leaf(10, -64, 118, 34, 128), skin, spots(dark(skin, .15), (50, -36, 8), (74, -18, 6)))
    with f.at(-84, -156, .94, -6):
        f.part(ROUND_HEAD, skin, spots(dark(skin, .12), (30, -70, 13), (62, -56, 9)) + spots(CREAM, (0, 92, 84, 40)), gloss=True)
        face(f, 0, 6, 1, "bold" if grand else "round", "open", DEEP)
        if grand:
            crown(f, -4, -82, .85, -6, jewel=SEA, beads=WHITE)


def sea_dragon(f, grand):
    scales = "#45b5e8"
    if grand:
        for x, y, turn in ((8, -150, 56), (46, -90, 14), (102, -92, -6), (150, -110, -24)):
            f.part(leaf(x, y, 76, 22, turn), CORAL)
        ruff(f, 196, -186, "#b8f5ee", 3, 96, 26, leaf, start=-36, end=44, tip=WHITE)
        spine = ((-24, -250, 44), (-52, -140, 56), (-10, -62, 54), (84, -62, 44), (156, -92, 32), (192, -144, 20), (196, -190, 11))
    else:
        ruff(f, 20, -140, CORAL, 3, 104, 24, start=60, end=120)
        spine = ((-10, -220, 40), (-24, -140, 58), (4, -62, 38), (54, -20, 24), (100, -42, 18), (92, -82, 14), (64, -70, 9))
    f.part(tube(*spine), scales, [(tube(*[(x - r * .45, y + r * .4, r * .62) for x, y, r in spine[:5 if grand else 3]]), CREAM)])
    for y in (-160, -134, -108):
        f.line(f"M{-98 if grand else -76} {y} Q{-72 if grand else -50} {y + 12} {-46 if grand else -22} {y + 4}", "#d8b078", 4)
    if grand:
        for x in (150, 60, -30, -120):
            f.part(placed("M-64 0 C-50 -40 -20 -72 20 -66 C44 -62 50 -40 34 -34 Q22 -48 14 -32 Q20 -8 64 0", x, 6, 1.05), SEA, fade=WHITE)
    with f.at(-26 if grand else -14, -276 if grand else -258, .88, -5):
        if grand:
            f.part(cloud(0, 4, 160, 140, 11, .2), "#b8f5ee", fade=WHITE)
            antlers(f, CORAL, 1.05, lambda x, y: f.part(oval(x, y, 14), WHITE), spread=26)
        else:
            ruff(f, 0, -60, CORAL, 3, 86, 20, start=-32, end=32)
        for _ in f.both():
            ruff(f, 86, -4, "#ffb5a8", 3, 88, 20, leaf, start=52, end=112)
        f.part(ROUND_HEAD, scales, spots(CREAM, (0, 66, 62, 40)), gloss=True)
        gem(f, 0, -52, 18 if grand else 12, GOLD)
        face(f, 0, 4, 1, "bold" if grand else "round", "fang" if grand else "open", "#2a55b8", drop=38)


LINES = (crab, jellyfish, puffer, starfish, clam, turtle, sea_dragon)
