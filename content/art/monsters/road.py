"""Zombie Road."""
from .face import face
from .figure import GOLD, GREEN, RED, WHITE, dark, light
from .parts import (GHOSTFIRE, ROUND_HEAD, TUFTED_HEAD, arms, bat_wings, fire, pointed_ears, round_ears, ruff, sitting,
                    spots, standing, upright)
from .props import bone, bow, cape, collar, crescent, crown, drop, flower, gem, hat, patch, seam, sprig, wraps
from .shapes import box, cloud, heart, leaf, oval, polar, sym, tube

SLIME = "#a5e84f"
DUSK = "#7a55b8"
NIGHT = "#4f3f86"
BONE = "#f7f0e0"

SHEET = ("M0 -310 C84 -310 118 -240 118 -170 C118 -110 130 -84 166 -62 C150 -30 110 -30 92 -50 C80 -14 36 -14 22 -44 "
         "C4 -12 -40 -12 -52 -46 C-76 -20 -124 -30 -120 -70 C-116 -110 -118 -140 -118 -170 C-118 -240 -84 -310 0 -310")


def slime(f, grand):
    if grand:
        cape(f, -230, NIGHT, 186, "#c83a62")
        f.part(sym("M0 -200 L70 -262 L180 -316 Q164 -270 186 -236 Q150 -210 152 -160 L0 -100"), "#c83a62", fade=NIGHT)
    else:
        f.part(drop(150, -150, 15), SLIME)
    f.part("M10 -290 C6 -250 120 -250 126 -130 C128 -80 130 -60 152 -40 C180 -8 130 6 96 -4 C60 8 30 6 6 -2 C-30 8 -70 6 -92 -4 "
           "C-140 8 -182 -10 -150 -44 C-124 -70 -132 -100 -126 -140 C-116 -230 -50 -244 -34 -268 Q-16 -296 10 -290", SLIME,
           spots(light(SLIME, .6), (92, -56, 13), (68, -34, 7), (-96, -40, 9)), gloss=True)
    if grand:
        f.part(sym("M0 -186 C20 -222 70 -226 112 -190 C104 -270 40 -298 0 -298"), NIGHT, gloss=True)
        bow(f, 0, -56, .95, "#c83a62")
        gem(f, 0, -56, 14, GOLD)
        face(f, 0, -142, 1.1, "bold", "fang", RED)
    else:
        f.flat(box(52, -206, 36, 14, 32), "#ffd0a8", marks=[(box(52, -206, 11, 16, 32), WHITE)], width=4)
        face(f, 0, -130, 1.15, "wide/round", "open", DUSK)


def ghost(f, grand):
    if grand:
        f.glow(-170, -100, 84, SLIME)
        f.part(tube((-170, -186, 4), (-170, -140, 4)), GOLD)
        f.part(box(-170, -102, 30, 40), "#d8ff9a", fade=WHITE)
        fire(f, -170, -76, 48, 0, GHOSTFIRE)
        for y in (-142, -62):
            f.part(tube((-198, y, 8), (-142, y, 8)), NIGHT)
        f.part(cloud(10, -46, 156, 42, 13), "#c9a5f0")
    arms(f, "#f0eaff", 108, -150, 1.4 if grand else 1.1)
    f.part(SHEET, "#e8e0ff", fade=WHITE)
    if grand:
        for i in range(-4, 5):
            f.part(oval(i * 21, -104 - i * i * 1.7, 11), SLIME)
        f.part("M60 -280 L150 -290 C150 -240 186 -200 176 -166 Q150 -180 136 -160 Q120 -176 104 -170 C110 -220 90 -250 60 -280", "#c9a5f0",
               spots(WHITE, (124, -240, 5), (146, -206, 5), (122, -196, 5)))
        for turn in (20, 48):
            f.part(leaf(40, -310, 120, 22, turn), SLIME)
        hat(f, -4, -278, 1.25, DUSK, "#ff8fb5", -7, 64, 134)
        flower(f, 50, -306, 34, "#ff8fb5")
        face(f, 0, -190, 1.05, "lash", "smile", "#4fb85a")
    else:
        patch(f, 66, -96, 22, SLIME, 14)
        face(f, 0, -200, 1.12, mouth="open", iris=DUSK)


def pumpkin(f, grand):
    rind = "#ff9433"
    for side in f.both():
        if grand:
            f.part(tube((130, -130, 13), (184, -130, 11), (204, -180 + side * 14, 9), (176, -204 + side * 14, 7), (170, -180 + side * 14, 4)), "#4fa84f")
            sprig(f, 176, -126, 62, 150)
        f.part(oval(56, -14, 34, 16), "#4fa84f")
    if grand:
        f.glow(0, -140, 220, SLIME)
    else:
        f.part(tube((10, -240, 5), (60, -286, 5), (96, -270, 5), (86, -246, 4), (70, -258, 3)), GREEN)
        f.part(tube((0, -220, 20), (-2, -262, 13), (-20, -288, 14)), "#4fa84f")
        sprig(f, -10, -236, 80, -70)
    for _ in f.both():
        f.part(oval(82, -128, 72, 100), dark(rind, .08))
    f.part(oval(0, -128, 112, 110), rind, gloss=True)
    for _ in f.both():
        f.line("M24 -230 Q40 -212 46 -192", dark(rind), 4)
    if grand:
        hat(f, 0, -220, 1.45, NIGHT, SLIME, -8, 84, 116)
        flower(f, 52, -254, 26, RED)
        face(f, 0, -142, 1.15, "fierce", "jaws", "#b8ff5f", drop=34, blush=None)
        bow(f, 0, -24, .85, NIGHT)
    else:
        face(f, 0, -140, 1.1, mouth="fang", iris="#4fb85a", drop=26, blush=RED)


def teddy(f):
    plush = "#a98ae0"
    arms(f, plush, 76, -140, 1.4)
    upright(f, plush, "#e5d5fb", soles=SLIME)
    f.flat(heart(0, -92, 26, 8), "#ff7f9e", width=3.5)
    seam(f, 62, -76, 44, 70)
    with f.at(0, -232, 1, 7):
        round_ears(f, plush, SLIME, radius=42)
        f.part(ROUND_HEAD, plush, [("M10 -100 L20 -34 L120 -30 L120 -100", "#8f6cd0"), (oval(0, 48, 46, 34), "#e5d5fb")], gloss=True)
        seam(f, 15, -62, 54, 82)
        face(f, 0, 2, 1, "round/button", "nose", "#4fb85a", 52, 38)


def mummy_cat(f):
    fur = "#8f7cc0"
    f.part(tube((60, -30, 15), (136, -44, 15), (140, -120, 15), (172, -154, 14)), fur, wraps(BONE, (-70, -10), (-116, 4)))
    sitting(f, fur, fur, BONE, wraps(BONE, (-110, 12), (-60, -12)))
    with f.at(0, -210, .98, -6):
        f.part("M-90 -40 C-150 -40 -130 30 -176 44 L-160 68 C-110 50 -124 -6 -90 -8", BONE)
        pointed_ears(f, fur, SLIME, 66, -50, 84, 38, 26)
        f.part(TUFTED_HEAD, fur, wraps(BONE, (-76, 9), (-52, -9), (82, 5)))
        face(f, 0, 12, 1.12, "happy/round", "cat", "#b8ff5f", 44, 24)
        f.glow(49, 22, 26, SLIME)
    collar(f, 0, -122, 48, GOLD, SLIME)


def bone_dog(f, grand):
    if grand:
        fire(f, 176, -214, 100, 10, GHOSTFIRE)
        bone(f, 176, -216, 74, 36)
        standing(f, NIGHT, NIGHT, None, 84, 1.05, [(tube((x, -50, 8), (x + 10, -16, 8), (x + 4, 20, 5)), BONE) for x in (26, 56, 86)])
        for x in (-20, 112):
            bone(f, x, -70, 42, 0)
        for turn in (-120, 120, -84, 84, -46, 46, 0):
            fire(f, *polar(-46, -240, 72, turn), 104, turn * .7, GHOSTFIRE)
        ruff(f, -46, -176, WHITE, 5, 70, 11, leaf, .7, 110, 250)
        collar(f, -46, -168, 58, "#4fc85a", GOLD)
    else:
        bone(f, 140, -122, 88, 38)
        sitting(f, BONE, NIGHT)
        for y in (-106, -88):
            f.line(f"M-26 {y} Q0 {y + 8} 26 {y}", BONE, 8)
        collar(f, 0, -130, 52, "#4fc85a", GOLD)
    with f.at(*((-46, -250, .88) if grand else (0, -214, .96, 7))):
        if grand:
            pointed_ears(f, NIGHT, SLIME, length=104)
        f.part(sym("M0 -92 C70 -92 108 -50 108 4 C108 40 86 54 62 60 C58 88 30 92 0 92"), BONE, gloss=True)
        f.line("M24 -90 L16 -68 L32 -56 L24 -42", width=4)
        if not grand:
            for _ in f.both():
                f.part(tube((76, -70, 18), (118, -46, 25), (126, 14, 25)), DUSK)
        face(f, 0, 2, 1, "socket", "nose" if grand else "pant", SLIME, drop=46)
        for _ in f.both() if grand else ():
            f.part(leaf(26, 60, 36, 8, 180), WHITE)


def reaper(f, grand):
    robe = NIGHT if grand else DUSK
    if grand:
        bat_wings(f, NIGHT, "#a070e0", 56, -180, 1.05)
    f.part(tube((-126, -16, 7), (-150, -290, 7)), GOLD if grand else WHITE)
    if grand:
        f.glow(-150, -330, 90, "#fff3a8")
        f.part(crescent(-140, -350, 72, 10), "#fff0a0")
    else:
        f.part("M-160 -340 C-110 -400 -30 -396 10 -362 C-50 -366 -96 -340 -130 -290", "#c8f5d8")
        f.part(oval(-152, -306, 42), "#ff8fb5", gloss=True)
        f.line([polar(-152, -306, a / 24, a) for a in range(0, 820, 15)], WHITE, 7)
    f.part(sym("M0 -190 C70 -190 84 -90 124 -26 Q96 -12 78 -34 Q62 -4 38 -6 Q20 -34 0 -14"), robe,
           [(sym("M0 -170 L14 -170 L34 0 L0 0"), GOLD), (sym("M0 -170 L4 -170 L22 0 L0 0"), "#c83a62")] if grand else ())
    for side in f.both():
        hand = (134, -116) if side < 0 else (104, -86)
        f.part(tube((50, -136, 20), (hand[0] - 18, hand[1] - 4, 26)), robe)
        f.part(oval(*hand, 17), BONE)
    with f.at(0, -226, .95):
        f.part("M0 -116 Q50 -130 96 -156 Q84 -110 104 -70 C150 20 100 96 0 96 C-100 96 -134 30 -116 -30 C-100 -90 -50 -112 0 -116", robe, gloss=True)
        f.part(oval(0, 14, 94, 72), "#2f2148" if grand else BONE)
        if grand:
            crown(f, -4, -84, 1.25, -4, jewel=SLIME)
            face(f, 0, 14, .95, "fierce", None, "#b8ff5f", 44, blush=None)
            f.line("M-20 54 Q0 68 20 54", "#b8ff5f", 5)
        else:
            face(f, 0, 14, .9, mouth="stitch", iris=SLIME, gap=46, drop=24)
    if grand:
        collar(f, 0, -136, 54, GOLD, SLIME)
    else:
        bow(f, 0, -130, .6, SLIME)


LINES = (slime, ghost, pumpkin, teddy, mummy_cat, bone_dog, reaper)
