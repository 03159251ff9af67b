"""The shop itself: an awning, the display board, the weapon cabinet and the counter."""
from art.kit import panels
from art.kit.ink import (CREAM, DARK_WOOD, GOLD, INK, RED, TAN, TEAL, WHITE, WOOD, box, clip, fill,
                         group, line, linear, mix, radial, shade, shape, svg, tint)

WIDTH, HEIGHT = 640, 960
CABINET_TOP, COUNTER_TOP, SHELF_PITCH = 354, 828, 156


def boards(top, bottom, color, width=80):
    """Upright planks with a little grain."""
    for i, x in enumerate(range(0, WIDTH, width)):
        yield fill(box(x, top, width, bottom - top), mix(color, INK, 0.07 * (i * 2 % 3)), outline=2.5, ink=shade(color, 0.4))
        for j, y in enumerate(range(top + 20 + i * 37 % 90, bottom - 70, 130)):
            yield line(f"M{x + 18 + (i + j) * 23 % 44},{y} q6,24 0,52", tint(color, 0.2), 2, 0.35)


def awning():
    stripe, hem = 64, 150
    for i, x in enumerate(range(0, WIDTH, stripe)):
        d = f"M{x},0 h{stripe} V{hem} a{stripe / 2},22 0 0 1 {-stripe},0Z"
        yield group(fill(d, INK, 0.3), at=(0, 7))
        yield shape(d, CREAM if i % 2 else RED, 3.5, 5, 0)


def display_board():
    window = box(26, 196, 140, 140, 22)
    return [
        group(panels.card(628, 176), at=(6, 181)),
        fill(window, radial(tint(TEAL, 0.45), shade(TEAL, 0.25), radius=0.7)),
        clip(window, line(window, INK, 16, 0.15)),
        line(window, INK, 9), line(window, GOLD, 4),
        line("M180,235 H428", TAN, 3, dash="1 8"),
        fill(box(446, 196, 168, 46, 23), linear("#4a2a4c", "#6b4560"), outline=3),
    ]


def cabinet():
    yield boards(CABINET_TOP, COUNTER_TOP, "#6a3d3c")
    for y in range(CABINET_TOP, COUNTER_TOP + 1, SHELF_PITCH):
        yield fill(box(0, y + 6, WIDTH, 46), linear((0, INK, 0.5), (1, INK, 0)))
        yield fill(box(-8, y - 2, WIDTH + 16, 10), linear(tint(WOOD), WOOD), outline=2.5)


def counter():
    top = COUNTER_TOP + 18
    return [
        boards(top, HEIGHT + 4, WOOD, 128),
        fill(box(0, top, WIDTH, 22), linear((0, INK, 0.4), (1, INK, 0))),
        shape(box(-12, COUNTER_TOP - 2, WIDTH + 24, 22), tint(WOOD, 0.25), 3.5, 5, 0),
        line(f"M0,{COUNTER_TOP + 4} H{WIDTH}", WHITE, 2, 0.45),
        [panels.stud(x, COUNTER_TOP + 9, 4) for x in range(32, WIDTH, 96)],
        group(panels.well(272, 92, DARK_WOOD), at=(134, 860)),
    ]


def art():
    yield "store_room.jpg", svg(WIDTH, HEIGHT, boards(0, CABINET_TOP, shade(TEAL, 0.45), 64), awning(), cabinet(),
                                display_board(), group(panels.plank(280, 62), at=(180, 127)), counter())
