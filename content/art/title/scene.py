"""The title's landscape, the egg that hatches in it, and the Korean age notice."""
import random

from art.kit import ink
from art.scenery import brush, plants, props
from art.scenery.brush import HEIGHT, WIDTH, put

SHELL = ink.egg(150, 185, 132, 170)
CRACK = [(0, 214), (40, 232), (68, 204), (104, 240), (140, 208), (176, 242), (212, 206), (244, 234), (300, 208)]


def sky():
    return ink.svg(WIDTH, HEIGHT,
                   ink.fill(brush.FRAME, ink.linear((0, "#3f93ee"), (0.3, "#8fdcff"), (0.56, "#fff3cf"))),
                   ink.glow(320, 520, 380, "#fffbe0", 0.9))


def land():
    rng = random.Random(7)
    far = [
        brush.mountain(60, 560, 190, 190, "#a9a4ec", ink.WHITE),
        brush.mountain(250, 560, 150, 110, "#b9b9f2", ink.WHITE),
        brush.mountain(600, 560, 200, 150, "#b0a6ee", ink.WHITE),
    ]
    middle = [
        brush.hill(535, 16, "#a5dd78", 2.2, 1),
        put(props.castle("#d9c8f5", ink.PURPLE), 530, 545, 0.62),
        put(props.windmill(), 112, 550, 0.55),
        [put(plants.tree(), x, y, size) for x, y, size in ((190, 562, 0.24), (432, 560, 0.22), (40, 560, 0.3))],
    ]
    litter = [
        put(rng.choice((plants.tuft("#4fae45"), plants.tuft("#4fae45"), plants.flower(), plants.flower(ink.PINK))),
            rng.uniform(0, WIDTH), y, 0.3 + (y - 600) / 900) for y in range(610, 950, 9)
    ]
    clearing = ink.ellipse(320, 712, 262, 66)
    near = [
        brush.hill(590, 12, "#8fd858", 0.4, 0.9, "#6cc447"),
        put(plants.tree(fruit=ink.RED), -6, 650, 0.85),
        put(plants.tree("#ff9fc4"), 652, 655, 0.85, True),
        brush.hill(790, 14, "#6cc447", 3.6, 0.8, "#4aa845"), litter,
        ink.fill(clearing, ink.linear("#f9e6a8", "#efd08a"), outline=5, ink="#c9c36a"),
        put(plants.bush(berries=ink.PINK), 20, 985, 1.25),
        put(plants.toadstools(), 100, 962, 0.62),
        put(plants.bush(berries=ink.YELLOW), 620, 990, 1.25, True),
    ]
    return ink.svg(WIDTH, HEIGHT, brush.haze(far, "#e2f0ff", 0.2), brush.haze(middle, "#e9f8ff", 0.16), near)


def shell(edge):
    """The part of the egg between its crack and the picture's top or bottom `edge`."""
    part = ink.poly(CRACK + [(300, edge), (0, edge)])
    spots = [
        ink.fill(ink.ellipse(x, y, r), color)
        for x, y, r, color in ((80, 280, 24, ink.TEAL), (160, 312, 20, ink.ORANGE), (226, 272, 26, ink.PINK),
                               (110, 90, 24, ink.PINK), (205, 130, 28, ink.TEAL), (70, 165, 18, ink.ORANGE))
    ]
    crack = ink.line("M" + " L".join(f"{x},{y}" for x, y in CRACK), width=12)
    return ink.svg(300, 370, ink.clip(part, ink.shape(SHELL, ink.CREAM, 7, 16, inside=spots), ink.clip(SHELL, crack)))


def age_notice():

    def words(text, y, size):
        return ink.text(text, 320, y, size, ink.INK, outline=0)

    return ink.svg(WIDTH, HEIGHT, ink.fill(brush.FRAME, ink.WHITE),
                   ink.fill(ink.box(60, 290, 520, 380, 36), ink.CREAM, outline=5),
                   ink.shape(ink.heart(320, 378, 44), ink.PINK), words("이용 연령 안내", 470, 42),
                   words("누구나 즐길 수 있는 게임입니다.", 545, 27), words("어린이는 보호자와 함께 이용해 주세요.", 592, 27))


def art():
    yield "intro_sky.jpg", sky()
    yield "intro_land.png", land()
    yield "title/intro_cloud.png", ink.svg(250, 104, put(brush.cloud(), 125, 98))
    yield "title/intro_shell_top.png", shell(0)
    yield "title/intro_shell_bottom.png", shell(370)
    yield "intro_grb.png", age_notice()
