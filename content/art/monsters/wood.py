"""Mushroom Wood."""
from .face import face
from .figure import CREAM, GOLD, GREEN, INK, PINK, RED, WHITE, WOOD, dark, light
from .parts import (CHEEKS, EGG, ROUND_HEAD, TUFTED_HEAD, antlers, arms, bird_feet, brush_tail, feather_wings, feet,
                    fire, pointed_ears, puff, round_ears, ruff, sitting, spots, zigzag)
from .props import cap, crescent, crown, flower, gem, moustache, sprig, toadstool
from .shapes import burst, cloud, leaf, oval, petal, star, sym, tube

TEAL = "#3fb8a0"
MOSS = "#6fb550"


def mushroom(f, grand):
    feet(f, "#e8c49a", 48)
    if grand:
        f.part(tube((-150, -6, 8), (-156, -100, 8), (-148, -160, 10)), WOOD)
        toadstool(f, -148, -150, .8, "#5fe8d0")
    arms(f, CREAM, 92, -86, 1.2 if grand else .9)
    f.part(oval(0, -206, 170 if grand else 140, 30), "#e8b896")
    f.part(sym("M0 -230 L76 -230 C92 -160 112 -110 106 -66 C100 -20 50 -16 0 -16"), CREAM)
    if grand:
        for x, y, size, tint, turn in ((-116, -334, 1.2, GOLD, -32), (40, -380, 1.4, RED, 8), (128, -322, 1, TEAL, 36)):
            toadstool(f, x, y, size, tint, turn)
        f.part(cloud(0, -66, 84, 62, 9), MOSS, spots(light(MOSS), (-30, -50, 7), (24, -36, 6), (44, -70, 5)))
    cap(f, 0, -212, 1.2 if grand else 1, "#d93a52" if grand else RED, turn=0 if grand else -6)
    face(f, 0, -152 if grand else -130, .95, "sleepy" if grand else "round", None if grand else "open", gap=44)
    if grand:
        moustache(f, 0, -116, 1, light(MOSS, .35))
        for _ in f.both():
            puff(f, 46, -176, 30, 13, light(MOSS, .35))


def acorn_cup(f, y, size, turn):
    with f.at(0, y, size, turn):
        f.part(tube((0, -80, 12), (4, -116, 10), (24, -134, 11)), "#7a4a3c")
        scales = [(oval(x + row % 2 * 22, -74 + row * 27, 17, 11), "#b5794c") for row in range(3) for x in range(-154, 150, 44)]
        f.part(sym("M0 -96 C84 -96 136 -54 140 -10 C140 18 80 8 0 6"), "#8f5a3c", scales)


def acorn(f, grand):
    nut = "#e8a85a"
    if grand:
        antlers(f, WOOD, 1.15, lambda x, y: puff(f, x, y, 42, 32, MOSS), 66, -232)
        for _ in f.both():
            f.part(tube((90, -150, 22), (146, -128, 19), (160, -90, 20)), "#b5794c")
            f.part(oval(162, -76, 36, 34), "#c98c52")
        f.part(sym("M0 -250 L100 -250 C104 -160 96 -70 140 -14 Q132 6 84 -2 Q62 -30 44 -4 Q20 6 0 -6"), "#c98c52", spots("#f0c088", (0, -148, 84, 72)))
        for grain in ("M-76 -78 Q-80 -50 -94 -28", "M70 -80 Q72 -52 88 -30", "M-16 -60 L-18 -26", "M22 -56 L24 -34"):
            f.line(grain, "#8f5a3c")
        toadstool(f, 116, -18, .8, turn=24)
        acorn_cup(f, -226, .9, 0)
        face(f, 0, -156, 1, "bold", "wide", "#57a84f")
    else:
        for side in f.both():
            f.part(tube((40, -50, 9), (50, -12, 9)), WOOD)
            f.part(oval(58, -10, 26, 13), "#8f5a3c")
            f.part(tube((100, -130, 8), (140, -126, 7), (164, -126 + side * 36, 8)), WOOD)
        sprig(f, -160, -158, 60, -14)
        f.part(sym("M0 -240 L106 -240 C134 -120 90 -46 20 -34 Q6 -30 0 -18"), nut, gloss=True)
        acorn_cup(f, -222, 1, 8)
        face(f, 0, -140, 1.05, mouth="open")


def hedgehog(f, grand):
    skin = "#ffdfb5"
    if grand:
        ruff(f, 20, -130, ("#2f7f62", "#3d6f5f"), 13, 222, 34, leaf, 1, -112, 112, "#b06ab0")
    f.part(burst(20, -140, 182, 152 if not grand else 170, 17, .2), "#3f9a5a")
    f.part(burst(10, -136, 146, 128, 14, .18), MOSS)
    feet(f, PINK, 56, .85)
    f.part(oval(-6, -72, 84, 58), skin, spots(WHITE, (-6, -56, 52, 40)))
    for x in (-52, 40):
        f.part(oval(x, -64, 20, 15), skin)
    with f.at(-10, -152, .88):
        round_ears(f, skin, PINK, 88, -58, 28)
        f.part(ROUND_HEAD, skin, [(sym("M0 -26 L20 -54 L40 -40 L56 -66 L80 -56 L110 -100 L0 -110"), MOSS)])
        if grand:
            crown(f, 0, -82, .95, jewel="#d93a6a")
        face(f, 0, 12, 1, "bold" if grand else "round", "smirk" if grand else "cat", drop=34)
        f.part(oval(0, 34, 16, 12), "#ff7f9e", gloss=True)
    if grand:
        for x, y in ((-104, -244), (84, -272), (142, -204), (158, -92)):
            for dx, dy in ((-14, 0), (14, -4), (2, 18)):
                f.part(oval(x + dx, y + dy, 16), "#d93a6a", gloss=True)
    else:
        toadstool(f, 84, -248, 1.05, turn=22)
        flower(f, -92, -236, 20)


def frog(f):
    for _ in f.both():
        f.part(oval(112, -56, 44, 56, 28), dark(TEAL, .1), spots(dark(TEAL), (130, -76, 11), (138, -46, 7)))
        f.part(cloud(132, -12, 42, 16, 6), TEAL)
    f.part(oval(0, -80, 100, 76), TEAL, spots("#eaffc8", (0, -62, 64, 60)))
    for _ in f.both():
        f.part(tube((66, -86, 16), (54, -20, 14)), TEAL)
        f.part(cloud(52, -12, 32, 15, 6), TEAL)
    f.part(tube((0, -280, 7), (4, -320, 7), (26, -338, 7)), GREEN)
    f.part("M0 -300 C70 -304 150 -270 156 -232 Q120 -222 96 -250 L92 -220 L-150 -216 C-156 -260 -70 -298 0 -300", GREEN)
    f.part(sym("M0 -232 Q16 -232 26 -236 C46 -284 122 -270 118 -206 C164 -140 110 -100 0 -100"), TEAL, spots("#eaffc8", (0, -98, 120, 50)))
    flower(f, -70, -292, 32, PINK)
    face(f, 0, -212, 1.1, "wide", "wide", "#e8a02e", 62, 44)


def moth(f):
    for _ in f.both():
        f.part("M30 -140 C120 -160 176 -100 140 -56 Q120 -36 124 0 C70 -24 30 -60 30 -140", "#3f8fa8", spots("#b8ffe0", (108, -92, 22)))
        f.part("M30 -170 C50 -290 160 -340 208 -306 C236 -220 170 -120 30 -140", TEAL,
               spots("#277a80", (214, -310, 48)) + spots("#fff3a8", (148, -226, 40)) + spots("#ff9d5a", (148, -226, 25)) + spots(INK, (148, -226, 12)))
        f.glow(140, -236, 22, "#ffffff")
        sprig(f, 24, -262, 112, 20, GOLD)
    f.part(oval(0, -88, 50, 66), CREAM, [(zigzag(y, 12, 16), "#e0b98a") for y in (-90, -58)])
    puff(f, 0, -140, 88, 44, WHITE, 9)
    f.part(cloud(0, -212, 94, 78, 14, .07), CREAM)
    face(f, 0, -206, .88, "lash", "smile", TEAL, 44)


def owl(f, grand):
    coat = "#5670c4" if grand else "#8f8fc8"
    bird_feet(f, GOLD)
    if grand:
        feather_wings(f, coat, "#35408a", 92, -170, 1.12, -34)
        for _ in f.both():
            for x, y, radius in ((104, -362, 12), (156, -334, 12), (192, -282, 12), (190, -214, 10), (162, -156, 8)):
                f.flat(star(x, y, radius), "#fff3a8")
    pointed_ears(f, coat, GOLD if grand else CREAM, 66, -236, 124 if grand else 80, 28, 32)
    f.part(EGG, coat, spots(CREAM, (0, -50, 80, 72), (-46, -180, 58), (46, -180, 58)))
    for x, y in ((-36, -84), (0, -88), (36, -84), (-18, -54), (18, -54)):
        f.line(f"M{x - 10} {y} Q{x} {y + 16} {x + 10} {y}", TEAL, 5.5)
    if grand:
        for _ in f.both():
            f.part(leaf(16, -216, 120, 14, 70), WHITE)
        f.part(crescent(0, -296, 52, -62), GOLD)
    else:
        for _ in f.both():
            f.part(leaf(112, -150, 116, 30, 168), dark(coat, .15))
        sprig(f, 0, -274, 60, 24, TEAL)
    face(f, 0, -178, 1.15 if grand else 1.25, "bold" if grand else "wide", None, "#ffb52e", 40, blush=None if grand else "#ff7f9e")
    with f.at(0, -142, .8):
        f.part(sym("M0 -22 C24 -22 20 6 0 26"), GOLD)


def fox(f, grand):
    tails = ((50, -150, 1.1, -4, 1), (-50, -50, 1.3, 4, -1), (56, -46, 1, 22, 1)) if grand else ((56, -36, 1.1, 14, 1),)
    for stance in tails:
        with f.at(*stance):
            brush_tail(f, TEAL, CREAM, 0, 0)
            f.glow(88, -190, 58, "#fff3a8")
            fire(f, 84, -150, 84, 0, ("#ffc63a", "#fff3a8", "#ffffff"))
    with f.at(scale=1.12 if grand else 1):
        sitting(f, TEAL, CREAM, "#2a6f78")
    if grand:
        f.part(cloud(0, -166, 108, 52, 10), RED, spots(CREAM, (-70, -150, 12), (-28, -132, 11), (28, -132, 11), (70, -150, 12)))
        gem(f, 0, -134, 15, GOLD)
    with f.at(0, -244 if grand else -208, .88 if grand else .95, 0 if grand else -6):
        pointed_ears(f, TEAL, CREAM, length=124 if grand else 104, width=42, tip="#2a6f78")
        marks = [(CHEEKS, CREAM), (petal(0, -24, 44, 11), RED if grand else CREAM)]
        f.part(TUFTED_HEAD, TEAL, marks + [(leaf(s * 74, 30, 44, 6, s * 84), RED) for s in (1, -1) if grand], gloss=True)
        face(f, 0, 8, 1, "bold" if grand else "round", "nose", "#ffb52e", drop=32)


LINES = (mushroom, acorn, hedgehog, frog, moth, owl, fox)
