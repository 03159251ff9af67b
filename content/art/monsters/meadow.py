"""Clover Meadow. A function that takes `grand` draws a creature and what it evolves into."""
from .face import face
from .figure import CREAM, GOLD, GREEN, PINK, RED, WHITE, WOOD, dark, light
from .parts import (BLOB, EGG, LONG_HEAD, ROUND_HEAD, antennae, antlers, arms, bands, bird_feet, bug_wings,
                    feather_wings, feet, pointed_ears, puff, ruff, sitting, spots, standing, upright)
from .props import cape, clover, crown, drop, flower, gem, sprig
from .shapes import cloud, leaf, oval, petal, sym, tube

BUTTER = "#ffe27a"
MARIGOLD = "#ffa42e"


def sprout(f, grand):
    skin = "#9be05f"
    if grand:
        for _ in f.both():
            for turn in (122, 98, 72, 46):
                sprig(f, 40, -130, 180, turn, "#3f9f4a" if turn > 80 else "#57b84f")
    feet(f, dark(skin, .15), 64)
    f.part(tube((0, -230, 9), (-4, -280, 8), (8, -305, 7)), GREEN)
    arms(f, skin, 130, -100)
    f.part(BLOB, skin, spots(light(skin, .65), (0, -8, 96, 62)) + spots(dark(skin, .1), (84, -196, 15), (110, -166, 9), (58, -220, 8)), gloss=True)
    if grand:
        clover(f, 0, -326, 1.3, 4, "#3fb65a")
        crown(f, 0, -234, 1.1, jewel="#2fbf8f")
        for _ in f.both():
            sprig(f, 4, -56, 92, 82, "#3f9f4a")
        flower(f, 0, -54, 30)
    else:
        clover(f, 8, -308, 1.1, 3, "#4fbf55", 12)
    face(f, 0, -140 if grand else -124, 1.15, "bold" if grand else "round", "open", "#2f9f5a")


def bunny(f, grand):
    if grand:
        cape(f, -220, "#57b84f", 150, "#3f9f4a")
        flower(f, 116, -70, 50, MARIGOLD)
        upright(f, BUTTER, WHITE, 1, soles=PINK)
        arms(f, BUTTER, 66, -130, 1.1)
    else:
        flower(f, 112, -76, 44, GOLD, MARIGOLD)
        sitting(f, BUTTER, paws=WHITE)
    with f.at(0, -262 if grand else -205, .92 if grand else 1, -5):
        if grand:
            ruff(f, 0, 14, "#ff8a2e", 15, 158, 34, squash=.88)
            ruff(f, 0, 14, "#ffb93a", 15, 134, 30, squash=.88, start=12, end=372)
            pointed_ears(f, BUTTER, PINK, 48, -62, 178, 42, 32, MARIGOLD)
        f.part(ROUND_HEAD, BUTTER, spots(WHITE, (0, 58, 54, 40)), gloss=True)
        if not grand:
            for side in f.both():
                knots = ((54, -76), (112, -84), (150, 6)) if side > 0 else ((44, -78), (76, -140), (144, -140))
                f.part(tube(*[(*k, r) for k, r in zip(knots, (17, 26, 31))]), BUTTER,
                       [(tube(*[(*k, r) for k, r in zip(knots, (2, 11, 16))]), PINK)])
        face(f, 0, 10, 1, "bold" if grand else "round", "buck", drop=26)


def bee(f, grand):
    stripe = "#6b4040"
    bug_wings(f, 80, -190, 1.3 if grand else .85, (48, 92) if grand else (52,))
    f.part(leaf(0, -60, 62, 22, 180), CREAM)
    if grand:
        f.part(oval(0, -112, 98, 88), GOLD, bands(stripe, (-110, -62), 24))
        f.part(tube((-132, -40, 6), (-140, -190, 6)), WOOD)
        f.part(oval(-141, -200, 26, 32), MARIGOLD, bands("#c9762a", (-216, -200, -184), 6, 0))
        arms(f, stripe, 88, -110)
        puff(f, 0, -178, 122, 48, CREAM, 11)
        antennae(f, -330, MARIGOLD, 60)
        f.part(oval(0, -268, 108, 88), GOLD, [(sym("M0 -312 Q50 -344 120 -300 L120 -380 L0 -380"), stripe)], gloss=True)
        crown(f, 0, -346, .8, colour=MARIGOLD, jewel=CREAM)
        f.part(drop(0, -428, 17), GOLD, gloss=True)
        face(f, 0, -264, .95, "bold", "smirk")
    else:
        antennae(f, -284, MARIGOLD, 36, 1.1)
        for _ in f.both():
            f.part(tube((52, -64, 13), (60, -30, 15)), stripe)
        arms(f, stripe, 120, -140, .8)
        f.part(oval(0, -170, 132, 124), GOLD, bands(stripe, (-132, -84), 25), gloss=True)
        face(f, 0, -196, 1.1, mouth="open")


def snail(f):
    skin, dew = "#d8ef8a", "#7fd8f5"
    with f.at(-80):
        antennae(f, -222, "#ff9db4", 26)
    f.part("M-80 -236 C-10 -236 4 -170 -6 -110 C40 -70 130 -70 186 -22 C190 4 120 0 -70 0 C-150 2 -150 -50 -146 -90 C-186 -160 -160 -236 -80 -236",
           skin, bands(CREAM, (-22,), 40, 0), gloss=True)
    f.part(drop(78, -140, 92), dew, spots("#c8f4ff", (84, -62, 62, 26)), gloss=True, fade="#e2faff")
    f.line("M80 -132 C100 -146 112 -112 84 -104 C44 -100 40 -164 86 -172 C130 -174 146 -124 126 -92", WHITE, 8, .85)
    sprig(f, 82, -296, 62, 62)
    face(f, -82, -150, .85, mouth="open", iris="#3aa0d8", gap=44)


def lamb(f):
    skin = "#ffe0bd"
    standing(f, skin, skin, "#8a5a48", 50)
    for x, y in ((96, -262), (168, -214), (150, -300)):
        f.part(tube((x - 10, y + 34, 2), (x, y, 2)), WOOD)
        puff(f, x, y, 19, 19)
    f.part(cloud(30, -128, 142, 88, 13), WHITE)
    for x, y in ((80, -150), (118, -110), (52, -96)):
        f.line(f"M{x - 13} {y} Q{x} {y + 16} {x + 13} {y}", "#c9b8d8")
    with f.at(-52, -205, .9, -6):
        f.part(cloud(0, -14, 134, 122, 12), WHITE)
        for _ in f.both():
            sprig(f, 80, -6, 96, 104)
        f.part(oval(0, 16, 94, 80), skin)
        puff(f, 0, -62, 74, 42)
        flower(f, 66, -84, 32, GOLD, MARIGOLD)
        face(f, 0, 18, .92, "lash", "nose", "#57b84f", drop=26)


def chick(f, grand):
    if grand:
        ruff(f, 0, -130, ("#57b84f", "#9be05f"), 10, 245, 40, leaf, 1, -100, 100)
        ruff(f, 0, -130, WHITE, 9, 212, 36, start=-90, end=90, tip=PINK)
        bird_feet(f)
        feather_wings(f, GOLD, MARIGOLD, 70, -100, .72, 34)
        f.part(oval(0, -112, 96, 86), BUTTER, spots(CREAM, (0, -90, 60)))
        ruff(f, 0, -196, WHITE, 9, 112, 24, squash=.75, start=80, end=280)
        ruff(f, 0, -310, "#ffb52e", 4, 100, 27, start=-48, end=48, tip=RED)
        f.part(oval(0, -254, 92, 80), BUTTER, gloss=True)
        for _ in f.both():
            f.part(petal(2, -222, 48, 14, 166), RED)
        face(f, 0, -256, .88, "bold", "beak", "#e8762e")
    else:
        bird_feet(f)
        f.part(leaf(0, -270, 84, 22, 20), MARIGOLD)
        for side in f.both():
            f.part(leaf(100, -96, 84, 28, 115 if side > 0 else 80), GOLD)
        f.part(EGG, BUTTER, spots(CREAM, (0, -40, 74, 56)))
        ruff(f, 0, -178, WHITE, 14, 138, 28, squash=.86)
        f.part(oval(0, -180, 98, 82), BUTTER, gloss=True)
        face(f, 0, -182, .95, mouth="beak")


def deer(f, grand):
    fur = "#e9a45f"
    leg = 92 if grand else 66
    f.part(leaf(128, -leg - 62, 66, 22, 42), WHITE)
    standing(f, fur, CREAM, "#7a4a3c", leg, .88, spots(CREAM, (44, -32, 11), (78, -38, 9), (108, -22, 11), (72, -8, 10), (38, 0, 7)))
    if grand:
        f.part(cloud(-50, -170, 72, 66, 9), CREAM)
        for x, y, tint in ((-110, -184, PINK), (18, -188, PINK), (-84, -152, WHITE), (-6, -156, WHITE), (-46, -142, PINK)):
            sprig(f, x, y, 44, 170 - x - 46)
            flower(f, x, y, 23, tint)
    with f.at(-48, -leg - (176 if grand else 160), .92 if grand else .95, -5):
        def blossom(x, y):
            sprig(f, x, y, 54, 110)
            flower(f, x, y, 36, "#ffb5cf")
        if grand:
            antlers(f, WOOD, 1.25, blossom, spread=34)
        else:
            antlers(f, WOOD, .55, lambda x, y: sprig(f, x, y + 8, 54, x / 2))
        pointed_ears(f, fur, "#ffd0c0", 74, -34, 92, 32, 68)
        f.part(LONG_HEAD, fur, spots(CREAM, (0, 80, 62, 46), (-22, -56, 7), (22, -56, 7), (0, -42, 7)), gloss=True)
        if grand:
            gem(f, 0, -50, 16, "#4fd88a")
        face(f, 0, 12, .98, "bold" if grand else "lash", "nose", "#3fa85a", drop=44)


LINES = (sprout, bunny, bee, snail, lamb, chick, deer)
