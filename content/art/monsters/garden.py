"""Cloud Garden."""
from .face import face
from .figure import CREAM, GOLD, GREEN, PINK, WHITE, WOOD
from .parts import (LONG_HEAD, TUFTED_HEAD, arms, bands, feather_wing, feather_wings, pointed_ears, puff, ruff, sitting,
                    snout, spots, standing)
from .props import bell, bolt, bow, collar, crown, drop, flower, halo, sprig
from .shapes import cloud, heart, leaf, oval, star, sym, tube

SKY = "#7fc4ff"
ROSE = "#ff7fa5"
RAINBOW = ("#ff8fa8", "#ffc45f", "#9fe88a", "#7fc8ff", "#b99cf2")


def rainbow_lock(f, *knots):
    """Hair or a trail that flows through the (x, y, radius) knots in stripes."""
    stripes = [(tube(*[(x + r * k, y - r * k * .7, r * .36) for x, y, r in knots]), tint) for k, tint in zip((-.66, -.3, .06, .42, .78), RAINBOW)]
    f.part(tube(*knots), RAINBOW[0], stripes)


def raincloud(f, grand):
    for x, y in ((-104, -46), (-36, -22), (36, -22), (104, -46)) if grand else ((-48, -26), (48, -26)):
        f.part(drop(x, y, 23), SKY, gloss=True)
    if grand:
        for _ in f.both():
            bolt(f, 104, -236, 1.25, 22)
    f.part(cloud(0, -170, *((192, 118, 11) if grand else (156, 112, 9))), "#c4c8f5" if grand else "#e8f4ff", fade=WHITE)
    for _ in f.both():
        puff(f, 112 if grand else 96, -98, 38, 30, "#dcdfff" if grand else WHITE, 6)
    if grand:
        f.part("M-82 -268 C-70 -380 40 -420 116 -356 Q70 -366 62 -340 Q80 -310 84 -268", "#5560c0",
               [(star(x, y, 14), GOLD) for x, y in ((-28, -322), (30, -306), (24, -362))])
        f.part(star(120, -348, 26), GOLD)
        f.part(cloud(0, -266, 104, 26, 12), WHITE)
    face(f, 0, -176, 1.15, "sleepy" if grand else "round", "o" if grand else "open", "#3f8fe0")


def rose(f, grand):
    skin = "#ffeadb"
    for _ in f.both():
        sprig(f, 40, -140, 160 if grand else 120, 66)
        sprig(f, 40, -130, 120 if grand else 84, 100, "#9fe070")
    if grand:
        ruff(f, 0, -150, "#e04a7a", 7, 176, 44, squash=.85, start=112, end=248)
        ruff(f, 0, -150, ROSE, 5, 128, 36, squash=.85, start=124, end=236)
        ruff(f, 0, -156, "#ffc2d4", 3, 76, 26, start=140, end=220)
    else:
        for _ in f.both():
            f.part(tube((20, -60, 11), (24, -14, 13)), skin)
        ruff(f, 0, -140, GREEN, 5, 104, 28, leaf, start=136, end=224)
    arms(f, skin, 40, -122, .8)
    with f.at(0, -238 if grand else -204, .92):
        if grand:
            f.part(cloud(0, -16, 164, 134, 8, .16), "#e04a7a")
            f.part(cloud(0, -14, 132, 112, 7, .16), ROSE)
        else:
            f.part(sym("M0 -176 C40 -130 130 -110 126 -10 C122 60 60 88 0 88"), "#e8558a")
        f.part(oval(0, 14, 96, 78), skin)
        f.part("M-108 14 C-124 -70 -50 -116 36 -100 C30 -50 -30 -22 -108 14", ROSE)
        f.part("M108 14 C124 -70 60 -124 -16 -108 C-10 -56 40 -26 108 14", "#ff9dbb")
        if grand:
            crown(f, 0, -104, .95, jewel=SKY, beads=WHITE)
        face(f, 0, 28, .88, "lash", "smile" if grand else "open", "#3fa85a")


def pig(f, grand):
    skin = "#ffadc4"
    if grand:
        feather_wings(f, WHITE, GOLD, 104, -220, .9)
        for _ in f.both():
            f.part(tube((76, -140, 3), (54, -56, 3)), WOOD)
        f.part(sym("M0 -60 L84 -66 C80 -20 50 0 0 0"), WOOD, bands(GOLD, (-60,), 14, 4))
        for x in (-36, 0, 36):
            f.flat(oval(x, -28, 9), SKY, width=3.5)
    else:
        feather_wings(f, WHITE, WHITE, 104, -220, .5)
        f.part(tube((0, -100, 3), (-16, -62, 3), (16, -34, 3), (-6, -4, 3)), ROSE)
        bow(f, 0, -88, .6, SKY)
    for _ in f.both():
        f.part(oval(74, -116, 22, 28, -24), skin, spots("#b8607f", (86, -90, 26, 14)))
    pointed_ears(f, skin, ROSE, 76, -298, 72, 34, 38)
    f.part(oval(0, -218, 146 if grand else 128, 118), "#f08fae" if grand else skin, bands("#8f5a4c", (-296,), 20, -6) if grand else (), gloss=True)
    if grand:
        ruff(f, 0, -320, "#8f5a4c", 3, 62, 16, leaf, start=-30, end=30)
        for _ in f.both():
            f.part(oval(36, -294, 33, 28), GOLD)
            f.part(oval(36, -294, 21, 17), SKY, gloss=True)
            f.part(tube((44, -158, 13), (80, -162, 12), (102, -204, 3)), GOLD)
    face(f, 0, -224, 1.05, "bold" if grand else "round", "smile", "#3f8fe0", 54, 66)
    snout(f, -186, ROSE, 1.1)


def comet(f):
    rainbow_lock(f, (-20, -170, 74), (80, -110, 54), (140, -60, 30), (196, -44, 8))
    f.part(star(150, -190, 24), WHITE)
    f.part(star(50, -24, 20), GOLD)
    with f.at(-36, -204, .92, -14):
        f.part(sym("M0 -164 Q14 -164 56 -84 Q150 -68 156 -52 Q160 -36 94 28 Q108 120 96 132 Q82 142 0 100"), GOLD, fade="#fff3a8")
        face(f, 0, -8, 1.05, mouth="open", iris="#7a5fe0", gap=44)


def angel_cat(f):
    feather_wings(f, "#fff3d0", GOLD, 56, -116, .92, 8)
    f.part(tube((60, -30, 16), (132, -28, 16), (160, -66, 17), (142, -98, 16)), WHITE, spots(PINK, (142, -104, 30)))
    sitting(f, WHITE, "#ffeef2")
    collar(f, 0, -126, 50, ROSE)
    bell(f, 0, -120, .7)
    with f.at(0, -212, .95, -5):
        pointed_ears(f, WHITE, PINK, 66, -50, 78, 38, 28)
        f.part(TUFTED_HEAD, WHITE, [(leaf(x, -96, 46 - abs(x) / 2, 7, 180), "#ffd98a") for x in (-24, 0, 24)])
        halo(f, 0, -142, 62)
        face(f, 0, 10, 1.02, "lash", "cat", "#3f9fe8", drop=26)
        f.flat(heart(0, 30, 8), ROSE, width=2.5)


def unicorn(f, grand):
    coat, leg = "#fff6fb", 92 if grand else 64
    if grand:
        with f.at(52, -170, 1.2, 0):
            feather_wing(f, WHITE, RAINBOW[4])
    with f.at(130, -leg - 62, 1.15 if grand else .85):
        rainbow_lock(f, (0, 0, 14), (42, -14, 28), (62, 44, 30), (54, 92, 16), (80, 108, 4))
    standing(f, coat, WHITE, GOLD if grand else RAINBOW[4], leg, .92, [(star(102, -8, 20), GOLD if grand else PINK)])
    with f.at(-48, -leg - 164, .92, -5):
        rainbow_lock(f, (20, -70, 30), (86, -30, 40), (96, 50, 36), *(((76, 110, 28), (104, 160, 5)) if grand else ((112, 96, 5),)))
        pointed_ears(f, coat, PINK, 62, -56, 72, 26, 30)
        f.part(LONG_HEAD, coat, spots("#ffd5e2", (0, 88, 66, 42)))
        rainbow_lock(f, (26, -80, 22), (-30, -68, 30), (-80, -36, 20), (-108, -30, 4))
        length = 128 if grand else 62
        f.part(leaf(0, -62, length, 17), GOLD, bands("#f0a02e", range(-180, -70, 24), 8, 0))
        face(f, 0, 12, .98, "lash" if grand else "round", "smile", "#9a5fe0", drop=58)
        for _ in f.both():
            f.flat(oval(18, 60, 4), "#b8607f")
    if grand:
        collar(f, -46, -150, 46, GOLD, SKY)


def whale(f, grand):
    skin = "#5f9ff0" if grand else SKY
    for x in (-110, 110, 0) if grand else ():
        puff(f, x, -30, 76, 36)
    ruff(f, 168, -212, skin, 2, 92, 30, leaf, start=-30, end=56, tip=GOLD if grand else None)
    with f.at(-140, -130, .62 if grand else .52, 4, -1):
        feather_wing(f, WHITE, GOLD if grand else PINK)
    if grand:
        f.part(tube((44, -240, 11), (58, -306, 8)), WOOD)
        puff(f, 62, -320, 58, 44, "#ffb5cf", 9)
        puff(f, -84, -268, 38, 32, GREEN)
    else:
        f.part(tube((-30, -250, 7), (-30, -300, 12)), "#c8ecff")
        puff(f, -30, -318, 62, 36)
    belly = "M-190 -108 Q-40 -76 60 -96 Q130 -106 190 -160 L190 0 L-190 0"
    f.part("M-30 -262 C60 -262 92 -200 112 -160 Q146 -150 152 -216 L184 -214 C196 -90 100 -36 -20 -36 C-130 -36 -170 -80 -168 -146 C-166 -220 -110 -262 -30 -262",
           skin, [(belly, CREAM)] + [(star(x, y, r), WHITE) for x, y, r in ((72, -186, 11), (52, -214, 7), (164, -160, 7))], gloss=True)
    for x in (-90, -50, -10, 30):
        f.line(f"M{x} -82 Q{x + 2} -64 {x + 12} -52", "#dcb888", 4)
    with f.at(58, -104, .62 if grand else .5, 42):
        feather_wing(f, WHITE, GOLD if grand else PINK)
    if grand:
        f.part(cloud(-26, -252, 104, 26, 12), "#8fdc6a")
        for x, tint in ((-84, ROSE), (-30, WHITE), (34, GOLD)):
            flower(f, x, -258, 20, tint)
        halo(f, -70, -346, 62, -14)
    face(f, -50, -156, 1.05, "lash" if grand else "round", "smile" if grand else "open", "#3a55c8", 54)


LINES = (raincloud, rose, pig, comet, angel_cat, unicorn, whale)
