"""Ember Crater."""
from .face import face
from .figure import CREAM, GOLD, RED, WHITE, dark, light
from .parts import (ROUND_HEAD, arms, bands, bat_wings, bird_feet, feather_wings, fire, horns, pointed_ears, puff, ruff,
                    spots, standing, upright)
from .props import bow, cracks, gem, moustache
from .shapes import box, burst, cloud, leaf, oval, path, polar, sym, tube

COAL = "#75607f"
LAVA = "#ff7a35"
EMBER = "#ffb52e"


def rock(x, y, rx, ry, turn=0):
    """A boulder: an uneven polygon whose corners are worn round."""
    corners = [polar(x, y, rx * k, turn + i * 45, ry * k) for i, k in enumerate((1, 1.08, .98, 1.1, .96, 1.1, 1, 1.05))]
    toward = lambda a, b: "%f %f " % (a[0] + (b[0] - a[0]) * .22, a[1] + (b[1] - a[1]) * .22)
    return path("".join(f"L{toward(b, a)}Q{b[0]:f} {b[1]:f} {toward(b, c)}"
                        for a, b, c in zip(corners, corners[1:] + corners, corners[2:] + corners)))


def golem(f, grand):
    if grand:
        for _ in f.both():
            fire(f, 124, -240, 104, 16)
            f.part(rock(56, -40, 48, 42), dark(COAL, .15))
        f.part(rock(0, -150, 116, 104, 20), COAL)
        cracks(f, "M0 -124 L-40 -100 L-50 -70", "M0 -124 L36 -96 L60 -98", "M0 -124 L4 -66")
        f.glow(0, -124, 50, EMBER)
        gem(f, 0, -124, 24, EMBER)
        for _ in f.both():
            f.part(tube((130, -200, 28), (160, -110, 28)), LAVA, fade=GOLD)
            f.part(rock(124, -216, 54, 46, 10), COAL)
            f.part(rock(160, -86, 62, 64, 24), COAL)
            cracks(f, "M132 -128 L152 -102 L140 -80", "M152 -102 L186 -98")
        fire(f, 0, -304, 104)
        f.part(rock(0, -246, 90, 74, 22), light(COAL, .1))
        face(f, 0, -246, .88, "bold", "fang", EMBER, 44, blush=LAVA)
    else:
        fire(f, 4, -216, 136)
        for _ in f.both():
            f.part(rock(56, -20, 34, 22), dark(COAL, .15))
            f.part(rock(136, -98, 27, 27), COAL)
        f.part(rock(0, -128, 126, 110, 20), COAL, gloss=True)
        cracks(f, "M52 -226 L48 -198 L74 -180", "M-104 -62 L-72 -62 L-58 -36", "M100 -64 L72 -54")
        face(f, 0, -130, 1.1, "wide", "open", LAVA, drop=30, blush=LAVA)


def salamander(f, grand):
    skin = "#5f4c72" if grand else "#ff9550"
    dapple = LAVA if grand else GOLD
    for x, y, size, turn in ((168, -112, 70, 70), (120, -112, 90, 6), (72, -130, 124, 8)) if grand else ():
        fire(f, x, y, size, turn)
    for x in (-84, 66):
        f.part(cloud(x, -20, 36, 20, 6), dark(skin, .12))
    f.part(tube((-40, -84, 66), (56, -78, 62), (136, -76, 38), (176, -126, 26), (160, -178, 19), (126, -182, 12)), skin,
           spots(dapple, (70, -110, 17), (112, -92, 12), (150, -90, 11), (176, -132, 10), (156, -178, 8)) + spots(CREAM, (-30, -20, 110, 34)))
    for x in (-14, 104):
        f.part(f"M{x + 26} -66 Q{x + 34} -36 {x + 26} -6 Q{x + 14} 6 {x + 4} -4 Q{x - 8} 6 {x - 18} -4 Q{x - 42} 2 {x - 34} -20 "
               f"Q{x - 20} -30 {x - 22} -58", skin, fade=skin, seam=.999)
    with f.at(-52, -184, 1, -6):
        for _ in f.both():
            for y, turn in ((34, 108), (-2, 76), (-38, 44)):
                fire(f, 84 + y * .2, y, 96 if grand else 76, turn)
        if grand:
            fire(f, 0, -64, 150)
        f.part(ROUND_HEAD, LAVA if grand else skin, spots(CREAM, (0, 86, 94, 46))
               + ([(sym("M0 -26 L24 -52 L120 -30 L120 -100 L0 -100"), skin)] if grand else spots(dapple, (40, -62, 11), (68, -46, 7))), gloss=True)
        if grand:
            horns(f, GOLD, 46, -68, .9)
        face(f, 0, 0, 1.05, "bold" if grand else "round", "fang" if grand else "wide", "#c8502e", 52, 26)


def wax(f, x, y, width, height, flame_size):
    f.glow(x, y - height - flame_size * .45, flame_size * .8, "#ffe27a")
    fire(f, x, y - height - 2, flame_size)
    f.part(box(x, y - height / 2, width, height / 2, power=7), "#ffe2c2")
    with f.at(x, y - height, width / 100):
        f.part("M0 -6 C60 -6 108 -10 108 24 L108 74 C106 96 82 96 82 72 C82 36 56 30 50 40 C40 58 22 52 16 36 C0 20 -40 22 -52 40 "
               "C-60 62 -80 60 -84 44 C-104 56 -110 40 -108 24 C-108 -10 -60 -6 0 -6", WHITE)


def candle(f, grand):
    if grand:
        for _ in f.both():
            f.part(tube((0, -70, 12), (90, -56, 12), (156, -90, 11), (162, -150, 11)), GOLD)
            wax(f, 162, -154, 30, 76, 84)
            f.part(tube((126, -156, 8), (162, -148, 12), (198, -156, 8)), GOLD)
        f.part(sym("M0 -120 L22 -120 Q10 -46 50 -34 Q92 -24 94 0 L0 0"), GOLD)
        wax(f, 0, -112, 90, 196, 116)
        f.part(tube((-92, -120, 11), (0, -110, 16), (92, -120, 11)), GOLD)
        bow(f, 0, -96, .8)
        face(f, 0, -206, .9, "bold", None, LAVA, 45)
        f.line(oval(41, -206, 31) + oval(41, -206, 31)[:1], "#d8901e", 6.5)
        f.line("M70 -194 Q86 -160 74 -132", "#d8901e", 3.5)
        moustache(f, 0, -162, 1, WHITE)
    else:
        f.part(tube((120, -34, 9), (166, -44, 9), (172, -86, 9), (136, -92, 8)), GOLD)
        wax(f, 0, -24, 100, 204, 132)
        f.part(sym("M0 -30 Q90 -30 140 -46 C140 -8 80 0 0 0"), GOLD)
        face(f, 0, -118, 1, mouth="open", iris=LAVA)


def bat(f):
    bat_wings(f, COAL, LAVA, 70, -160, .9)
    for _ in f.both():
        f.part(tube((36, -70, 12), (42, -34, 11)), LAVA)
    pointed_ears(f, COAL, EMBER, 52, -226, 112, 40, 16)
    f.part(burst(0, -160, 116, 112, 20, .08), COAL, [(burst(0, -60, 62, 42, 9), light(COAL, .35))])
    face(f, 0, -170, 1, "wide", "fang", LAVA, 44, 34, LAVA)


def kettle(f):
    iron = "#7f7f9f"
    for x, y, radius in ((-182, -246, 26), (-150, -300, 38)):
        puff(f, x, y, radius)
    for x in (-70, 70, 0):
        fire(f, x, 0, 70, x / 3)
    f.part(tube(*[(*polar(0, -220, 100, a, 130), 11) for a in range(-90, 91, 30)]), GOLD)
    f.part(tube((-36, -344, 17), (36, -344, 17)), RED)
    f.part(tube((-104, -110, 32), (-158, -136, 23), (-168, -186, 17), (-190, -204, 15)), iron)
    f.part(sym("M0 -244 C100 -244 136 -170 138 -110 C138 -56 100 -38 0 -38"), iron, bands("#d8804e", (-68,), 50, 14), gloss=True)
    with f.at(0, -238, 1, 6):
        f.part(oval(0, -46, 17), GOLD)
        f.part(sym("M0 -38 Q62 -36 80 2 Q40 14 0 14"), "#d8804e")
    for x in (-84, -30, 30, 84):
        f.flat(oval(x, -54 - abs(x) * .08, 5), GOLD, width=2.5)
    face(f, 0, -148, 1.08, "bold", "o", EMBER, blush=RED)


def phoenix(f, grand):
    if grand:
        for _ in f.both():
            for x, y in ((128, -50), (56, -34)):
                f.part(tube((10, -120, 10), (x * .5, y - 10, 12), (x, y, 8)), RED)
                fire(f, x - 8, y - 6, 76, 70 if x > 100 else 118)
            for x, y, turn in ((150, -290, 26), (186, -240, 52), (188, -186, 82)):
                fire(f, x - 14, y + 8, 84, turn)
        feather_wings(f, RED, EMBER, 60, -170, 1.05, -8)
        with f.at(0, -56, .8):
            bird_feet(f, GOLD, 36)
        f.part(oval(0, -156, 72, 80), LAVA, spots(GOLD, (0, -146, 46, 58)))
        ruff(f, 0, -214, GOLD, 5, 78, 19, leaf, 1, 120, 240)
    else:
        for _ in f.both():
            fire(f, 88, -128, 92, 62)
        bird_feet(f, GOLD)
    with f.at(0, -276 if grand else -176, .92 if grand else 1.05):
        for x, turn, size in ((-40, -34, 90), (40, 34, 90), (0, 0, 150 if grand else 120)):
            fire(f, x, -62, size, turn)
        f.part(oval(0, 6, 108, 100), LAVA if grand else "#ffa03a", spots("#ffe9a8", (0, 62, 84, 60)), gloss=True)
        if grand:
            gem(f, 0, -52, 18, "#5fe8d0")
        face(f, 0, 4, 1.04, "bold" if grand else "round", "beak", "#d8402e")
    if not grand:
        f.part("M-122 -122 L-88 -88 L-60 -116 L-30 -84 L0 -110 L30 -84 L60 -116 L88 -88 L122 -122 C126 -50 70 -22 0 -22 C-70 -22 -126 -50 -122 -122",
               "#b8a8c0", spots(COAL, (-60, -60, 11), (40, -52, 14), (84, -70, 7)))


def dragon_head(f, hide, grand):
    for _ in f.both():
        ruff(f, 84, 4, EMBER, 3 if grand else 2, 80 if grand else 56, 18, leaf, start=60, end=110)
        if grand:
            f.part(tube((50, -60, 24), (96, -104, 20), (98, -152, 13), (72, -190, 3)), LAVA, fade="#fff3a8")
    if not grand:
        horns(f, CREAM, 54, -68, .8, 6)
    ruff(f, 0, -66, EMBER, 3, 80 if grand else 52, 16, leaf, start=-26, end=26)
    f.part(ROUND_HEAD, hide, spots(light(hide, .35), (0, 66, 74, 46)), gloss=True)
    for _ in f.both():
        f.line("M12 32 L19 28", width=5)
    if grand:
        gem(f, 0, -54, 18, EMBER)
    face(f, 0, -4, 1.05, "bold" if grand else "round", "fang", EMBER, 50, 46)


def dragon(f, grand):
    hide, belly = "#9450a8" if grand else "#b070c0", "#ffd08a"
    if grand:
        bat_wings(f, hide, LAVA, 54, -200, 1.12, -22)
        fire(f, 104, -268, 96, 6)
        f.part("M10 -150 L74 -280 Q100 -268 126 -276 L160 -130", COAL, [("M60 -300 L150 -290 L132 -236 Q118 -216 110 -248 Q96 -206 86 -250 L60 -244", LAVA)])
        f.part(leaf(204, -150, 70, 28, 4), EMBER)
        f.part(tube((110, -100, 38), (178, -80, 25), (206, -120, 15), (204, -156, 9)), hide)
        standing(f, hide, belly, None, 66, 1.35, spots(LAVA, (60, -20, 12), (92, -6, 9), (112, -30, 8)))
        for y in (-140, -116, -92):
            f.line(f"M-88 {y} Q-64 {y + 12} -38 {y + 2}", LAVA, 4.5)
        for x in (-34, -12, 100, 122):
            f.part(leaf(x, -20, 26, 8, 190), CREAM)
    else:
        bat_wings(f, hide, LAVA, 62, -150, .62)
        f.part(leaf(168, -76, 54, 22, 20), EMBER)
        f.part(tube((50, -66, 38), (120, -36, 25), (158, -52, 15), (170, -82, 8)), hide)
        upright(f, hide, belly, soles=belly)
        for y in (-120, -94, -68):
            f.line(f"M-42 {y} Q0 {y + 14} 42 {y}", LAVA, 4.5)
        arms(f, hide, 76, -128)
    with f.at(*((-52, -238, .92) if grand else (0, -236, 1, -6))):
        dragon_head(f, hide, grand)


LINES = (golem, salamander, candle, bat, kettle, phoenix, dragon)
