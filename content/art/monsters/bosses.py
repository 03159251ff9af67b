"""The eight dungeons' bosses."""
from .enemies import STEEL, scowl
from .figure import CREAM, GOLD, INK, RED, WHITE, dark
from .parts import (GHOSTFIRE, ROUND_HEAD, antlers, bands, bird_feet, feather_wings, fire, puff, ruff, snout, spots,
                    upright)
from .props import bicorne, bolt, bone, cape, collar, crescent, crystals, gem, headdress, moustache, toadstool, wraps
from .shapes import box, cloud, leaf, oval, polar, star, sym, tube

HULK = sym("M0 -330 C90 -330 120 -260 140 -190 C176 -70 130 -14 0 -14")


def mole(f):
    fur = "#7a5f78"
    cape(f, -250, "#c83a52", 196, GOLD)
    f.part(HULK, fur, spots("#d8b8a0", (0, -70, 96, 84)))
    for x, y, size in ((-130, -18, 62), (130, -18, 62), (-46, -10, 56), (50, -10, 56)):
        puff(f, x, y, size, 30, "#a9714b")
    for side in f.both():
        with f.at(146, -150 + side * 16, 1, 24):
            ruff(f, 0, -10, CREAM, 4, 112, 15, leaf, start=-42, end=42)
            f.part(oval(0, 0, 52, 48), "#ffadb5", spots("#f08595", (0, 6, 26, 22)))
    scowl(f, 0, -234, 1.1, "grr", GOLD, gap=52, drop=72)
    moustache(f, 0, -176, 1.35, "#e8e0e8")
    f.part(oval(0, -194, 30, 22), "#ff8fa5", gloss=True)
    f.part(sym("M0 -382 C70 -382 108 -340 110 -286 L0 -286"), "#ffb52e", gloss=True)
    f.part(tube((-124, -282, 11), (0, -290, 12), (124, -282, 11)), "#f09a2e")
    f.part(oval(0, -334, 38), STEEL)
    f.part(oval(0, -334, 26), "#fff8c0")
    f.glow(0, -334, 70, "#fff8c0")


def hollow_tree(f):
    bark = "#86624f"
    for _ in f.both():
        puff(f, 110, -352, 96, 62, "#4a5f8f", 9)
    puff(f, 0, -388, 104, 60, "#5a6fa0", 9)
    antlers(f, bark, .95, x=56, y=-290, spread=10)
    for _ in f.both():
        for finger in ((226, -250), (190, -276), (232, -196)):
            f.part(tube((180, -200, 15), (*finger, 5)), bark)
        f.part(tube((90, -190, 28), (150, -160, 22), (184, -204, 19)), bark)
    f.part(sym("M0 -330 L26 -304 L54 -336 L76 -306 L108 -326 C96 -200 104 -80 180 -14 Q160 8 104 -4 Q80 -30 60 -2 Q30 8 0 -8"), bark,
           [(tube((x, -300, 2), (x * .9, -160, 5), (x * 1.4, -20, 2)), dark(bark)) for x in (-88, 88)])
    for y, count, width in ((-66, 1, 44), (-96, 2, 48), (-128, 3, 44)):
        for i in range(count):
            f.part(cloud((i - (count - 1) / 2) * 66, y, width, 32, 8, .12), "#d8e8a8", fade="#7fd8b0")
    scowl(f, 0, -236, 1.25, "jaws", "#c8ff5f", "fierce", gap=42, drop=40)
    for x, y, tint, turn in ((-136, -22, RED, -24), (140, -22, "#9a55c8", 24), (150, -178, RED, -6), (-74, -380, "#5fe8d0", -20)):
        toadstool(f, x, y, .9, tint, turn)


def octopus(f):
    skin = "#b85fb8"
    for side in f.both():
        for arm in (((80, -140, 30), (166, -130, 25), (200, -190, 19), (176, -240, 13), (196, -268, 6)),
                    ((70, -120, 32), (124, -40, 27), (186, -26, 19), (210, -62, 12), (188, -80, 6)),
                    ((30, -120, 32), (44, -44, 26), (78, -16, 16), (104, -22, 7))):
            f.part(tube(*arm), skin, [(oval(x + r * .4, y + r * .45, r * .45), "#ffd0e0") for x, y, r in arm[1:]])
    f.part("M-192 -254 C-236 -310 -226 -380 -190 -420 C-190 -360 -176 -310 -166 -262", "#e0eaf8")
    f.part(tube((-210, -250, 8), (-150, -262, 8)), GOLD)
    f.part(sym("M0 -340 C100 -340 136 -270 130 -206 C126 -140 80 -106 0 -106"), skin)
    for x, y in ((-72, -84), (72, -84), (-38, -58), (38, -58), (0, -44)):
        f.part(tube((x * .9, -150, 26), (x * 1.1, y - 30, 19), (x, y, 9)), "#3f3a70")
    scowl(f, 0, -222, 1.25, "jaws", GOLD, gap=46, drop=38)
    f.flat(oval(58, -220, 35, 33), INK)
    f.flat(star(58, -220, 15), GOLD)
    f.line("M0 -290 L126 -176", width=7)
    f.part(leaf(40, -350, 124, 28, 46), RED)
    bicorne(f, 0, -282, 1.3, "#3f3a70", -4)
    for turn in (50, -50):
        bone(f, *polar(-4, -346, 36, turn), 72, turn)


def mummy(f):
    linen = "#f0e2c0"
    f.part(tube((-166, -10, 9), (-172, -290, 9), (-190, -346, 9), (-226, -330, 9), (-220, -296, 8)), GOLD, bands("#3a72c8", range(-330, -20, 48), 22, 0, 400))
    f.part("M130 -110 C180 -100 160 -40 214 -34 L206 -8 C140 -16 150 -76 120 -84", linen)
    upright(f, linen, linen, 1.3, wraps(linen, (-150, 8), (-116, -9), (-40, 6)) + bands("#3a72c8", (-84,), 24, 10))
    gem(f, 0, -70, 20, GOLD)
    for side in f.both():
        f.part(tube((96, -166, 30), (156, -140 + side * 14, 31)), linen, [(box(x, -150, 9, 80, 14), tint) for x, tint in ((118, GOLD), (140, dark(linen, .15)))])
    with f.at(0, -272):
        headdress(f)
        f.part(ROUND_HEAD, linen, [(box(0, 0, 130, 34), "#2f2148")] + wraps(linen, (-46, 7), (-56, -8), (46, -5), (70, 7)))
        scowl(f, 0, 0, 1.1, None, "#5ff0e0", "fierce", gap=44)
        f.part(tube((-88, -62, 11), (0, -76, 13), (88, -62, 11)), GOLD)
        f.part(leaf(0, -64, 84, 26), GOLD)
        gem(f, 0, -98, 16)
        f.part(tube((0, 88, 13), (0, 128, 17)), GOLD, bands("#3a72c8", (92, 116), 11, 0))


def walrus(f):
    hide = "#8f9fd0"
    cape(f, -250, "#4a55b0", 200, WHITE)
    f.part(tube((-182, -10, 8), (-186, -270, 8)), GOLD)
    crystals(f, -186, -266, 1, (-30, 30, 0))
    f.part(HULK, hide, spots("#dce6fb", (0, -56, 104, 84)), gloss=True)
    for side in f.both():
        f.part(cloud(96, -14, 66, 22, 7), dark(hide, .12))
        f.part(leaf(118, -160, 104, 32, 142 if side > 0 else 84), hide)
        puff(f, 96, -176, 58, 30)
        f.part(tube((40, -190, 20), (46, -110, 16), (34, -40, 3)), "#c8f0ff", fade=WHITE)
    for _ in f.both():
        f.part(oval(40, -196, 52, 38, 10), "#f0f2ff", spots("#8f9fd0", (34, -194, 4), (56, -202, 4), (58, -182, 4)))
    f.part(sym("M0 -236 C34 -238 26 -208 0 -202"), "#4a3f6a", gloss=True)
    scowl(f, 0, -260, 1.02, None, "#2fa8e0", gap=52)
    crystals(f, 0, -318, 1.15, (-44, 44, -22, 22, 0), spacing=1)
    collar(f, 0, -318, 62)
    gem(f, 0, -310, 16, "#b98cff")


def iron_bull(f):
    iron = "#74749a"
    for _ in f.both():
        fire(f, 150, -284, 84, 14)
        f.part(tube((126, -230, 22), (148, -284, 22)), dark(iron))
    upright(f, iron, iron, 1.4)
    f.part(box(0, -104, 72, 56, power=3), "#d8804e")
    f.flat(box(0, -104, 56, 42, power=3), "#ff6b2e", marks=spots(GOLD, (0, -80, 46, 42)) + spots("#fff8c0", (0, -66, 26)), width=4)
    for x in (-30, 0, 30):
        f.line([(x, -142), (x, -66)], width=8)
    for _ in f.both():
        f.part(tube((140, -190, 30), (172, -110, 30)), dark(iron, .15))
        f.part(box(174, -84, 48, 50, -8), iron, bands("#d8804e", (-128,), 20, 0))
        f.part(oval(134, -204, 56, 44, 24), "#d8804e", spots(GOLD, (110, -208, 6), (138, -200, 6), (164, -184, 6)), gloss=True)
    with f.at(0, -272, .92):
        for _ in f.both():
            f.part(tube((70, -50, 28), (136, -74, 25), (152, -130, 16), (128, -176, 3)), CREAM, fade="#ff8a3e")
        f.part(box(0, -4, 100, 88, power=3), iron, gloss=True)
        f.part(sym("M0 -126 L72 -126 Q66 -102 30 -98 Q24 -84 44 -72 L0 -66"), STEEL)
        scowl(f, 0, -14, 1.1, None, "#ffb52e", "fierce", gap=44)
        snout(f, 54, STEEL, 1.8)
        f.part(tube(*[(*polar(0, 92, 28, a), 7) for a in range(50, 311, 26)]), GOLD)


def thunderbird(f):
    plume = "#4f5fc0"
    for _ in f.both():
        bolt(f, 30, -110, 1.2, 128)
        bolt(f, 126, -300, 1.05, 10)
    feather_wings(f, plume, GOLD, 56, -180, 1.2, -6)
    with f.at(0, 0, 1.3):
        bird_feet(f, GOLD, 38)
    f.part(oval(0, -144, 96, 100), plume, spots("#c8d0f8", (0, -120, 62, 72)))
    bolt(f, -4, -70, .7)
    ruff(f, 0, -236, WHITE, 7, 104, 24, leaf, .9, 100, 260)
    ruff(f, 0, -310, (plume, "#7fc8ff"), 5, 124, 24, leaf, 1, -56, 56, GOLD)
    f.part(oval(0, -276, 94, 78), "#e8ecff", [(sym("M0 -280 L110 -330 L110 -370 L0 -370"), plume)])
    scowl(f, 0, -276, .98, None, "#2fb8f0", gap=46)
    f.part(sym("M0 -274 C44 -270 36 -226 0 -190"), GOLD, gloss=True)


def witch(f):
    skin, gown = "#d5f0e8", "#6a44a8"
    f.glow(0, -130, 210, "#8fe86a")
    f.part(cloud(0, -236, 142, 104, 10), "#e870b0")
    f.part(sym("M0 -210 C60 -210 86 -150 90 -100 L0 -100"), gown)
    for _ in f.both():
        f.part(tube((56, -168, 18), (116, -150, 24), (152, -174, 27)), gown)
        f.part(oval(168, -196, 20), skin)
        fire(f, 172, -218, 84, 0, GHOSTFIRE)
        f.part(tube((76, -30, 17), (92, -10, 13)), "#3f3a5f")
    f.part(sym("M0 -112 L112 -112 C150 -50 100 -8 0 -8"), "#4f4a72", gloss=True)
    f.part(tube((-122, -108, 14), (122, -108, 14)), "#6a6590")
    f.part(cloud(0, -122, 116, 24, 13), "#a5e84f")
    for x, y in ((-64, -78), (46, -86)):
        f.part(tube((x, -112, 11), (x, y, 13)), "#a5e84f")
    f.flat(crescent(-4, -52, 26, -20), GOLD, width=3)
    f.part(oval(0, -244, 94, 76), skin)
    scowl(f, 0, -246, .95, "fang", "#c83a8f", drop=34, blush="#ff7f9e")
    with f.at(0, -304, 1, -6):
        f.part(oval(0, 0, 164, 26), gown)
        f.part("M-80 -2 C-60 -70 -30 -140 30 -146 C80 -150 116 -120 124 -88 Q84 -116 58 -100 Q62 -50 80 -2 Q0 16 -80 -2", gown, bands("#a5e84f", (-30,), 26, 12, 100))
        gem(f, 0, -12, 20, GOLD)
        f.part(star(126, -78, 20), GOLD)


FOES = (mole, hollow_tree, octopus, mummy, walrus, iron_bull, thunderbird, witch)
