"""Walls, floors and doorways, from which the dungeons are built."""
from art.kit.ink import INK, box, clip, ellipse, fill, glow, group, line, linear, mix, polar, poly, shade, smooth, tint
from art.scenery.brush import HEIGHT, WIDTH, edge, lit, solid

FLOOR = 440
MIDDLE = WIDTH / 2
WALL = box(0, 0, WIDTH, FLOOR + 30)


def _dim_top():
    return fill(WALL, linear((0, INK, .6), (.65, INK, 0)))


def brick_wall(rng, color, w=84, h=44, rounding=7):
    bricks = [[
        fill(box(x + 2, y + 2, w - 4, h - 4, rounding), mix(tint(color, .1), shade(color, .2), rng.random())),
        line(f"M{x + rounding + 4},{y + 7} h{w * rng.uniform(.2, .6):.0f}", tint(color, .3), 3, .5)
    ] for row, y in enumerate(range(FLOOR - h, -h, -h)) for x in range(-(row % 2) * w // 2 - 16, WIDTH, w)]
    return [fill(WALL, shade(color, .45)), bricks, _dim_top()]


def plank_wall(rng, color):
    planks = [[
        fill(box(-10, y + 2, WIDTH + 20, 36), mix(color, shade(color, .3), rng.random())),
        [
            line(f"M{x},{y + 4} v32", edge(color), 3) + line(f"M{x + 12},{y + 12} v.1 m0,16 v.1", edge(color), 5) +
            line(f"M{x + 40},{y + 20} q40,-6 90,0", shade(color, .4), 2, .6)
            for x in range(rng.randint(-200, 0), WIDTH, 240)
        ]
    ] for y in range(0, FLOOR, 40)]
    return [fill(WALL, edge(color)), planks, _dim_top()]


def cave(rng, color, light):
    """Rings of rock that recede toward a light."""

    def ring(i):
        reach = 86 + i * 62
        mouth = smooth([(MIDDLE + x * reach * rng.uniform(.92, 1.08), FLOOR + y * reach * rng.uniform(1.02, 1.2))
                        for x, y in (polar(0, 0, 1, a) for a in range(360, 0, -18))])
        rock = mix(mix(light, color, .5), shade(color, .3), min(1, i / 3.2))
        return [fill(f"{box(-200, -400, 1040, 1500)} {mouth}", rock), line(mouth, tint(rock, .14), 7)]

    return [fill(WALL, light), [ring(i) for i in range(5)], _dim_top()]


def _arch(x, half, top, bottom):
    return f"M{x - half},{bottom} V{top + half} A{half},{half} 0 0 1 {x + half},{top + half} V{bottom}Z"


def opening(d, view):
    """A hole in the wall, through which `view` shows."""
    return [clip(d, view, line(d, INK, 16, .3)), line(d, INK, 3, .8)]


def archway(color, view, x=MIDDLE, half=104, top=170, bottom=FLOOR + 6, rim=30):
    """An opening edged with stones, through which `view` shows."""
    spring = top + half
    joints = [
        line("M{:.0f},{:.0f} L{:.0f},{:.0f}".format(*polar(x, spring, half, a), *polar(x, spring, half + rim, a)),
             edge(color), 2.5) for a in range(-90, 91, 20)
    ]
    joints += [
        line(f"M{x - half - rim},{y} h{2 * (half + rim)}", edge(color), 2.5)
        for y in range(spring + 44, bottom - 10, 44)
    ]
    return [
        solid(_arch(x, half + rim, top - rim, bottom), color, 8, joints),
        opening(_arch(x, half, top, bottom), view)
    ]


def corridor(color, light):
    """The view down a passage with a light at its end."""
    return [
        fill(WALL, shade(color, .55)),
        [
            fill(_arch(MIDDLE, 86 - i * 15, 198 + i * 27, FLOOR + 8), mix(shade(color, .5), light, (i + .4)**1.5 / 10))
            for i in range(5)
        ],
        lit(glow(MIDDLE, FLOOR - 50, 110, light, .6))
    ]


def _floor_point(lane, row, rows):
    depth = (row / rows)**1.7
    return MIDDLE + lane * (62 + 170 * depth), FLOOR + depth * (HEIGHT - FLOOR + 20)


def _wall_shadow():
    return fill(box(0, FLOOR, WIDTH, 60), linear((0, INK, .4), (1, INK, 0)))


def tiled_floor(rng, color, other=None, grout=None, rows=9, lane=1):
    """Tiles in perspective: chequered with `other`; narrow lanes and few rows make floorboards."""

    def tile(i, row):
        corners = [
            _floor_point((i + a) * lane, row + b, rows) for a, b in ((.025, .04), (.975, .04), (.975, .95), (.025, .95))
        ]
        paint = other if other and (i + row) % 2 else color
        return fill(poly(corners, 4 + row), mix(tint(paint, .08), shade(paint, .12), rng.random()))

    count = round(6 / lane)
    return [
        fill(box(0, FLOOR, WIDTH, HEIGHT), grout or shade(color, .4)),
        [tile(i, row) for row in range(rows) for i in range(-count, count)],
        _wall_shadow()
    ]


def earth_floor(rng, color, litter):
    spots = [(rng.uniform(0, WIDTH), (i / 50)**1.4) for i in range(2, 50)]
    return [
        fill(box(0, FLOOR, WIDTH, HEIGHT), linear(tint(color, .15), shade(color, .2))),
        [
            fill(ellipse(WIDTH - x, FLOOR + 10 + depth * 510, 30 + depth * 80, 4 + depth * 16),
                 rng.choice((tint(color), shade(color, .4))), .2) for x, depth in spots
        ],
        [
            group(rng.choice(litter), at=(x, FLOOR + 10 + depth * 510), scale=.5 + depth) for x, depth in spots
            if abs(x - MIDDLE) > 130 or depth > .55
        ],
        _wall_shadow()
    ]


def carpet(color, trim):

    def strip(half):
        return poly([_floor_point(side * half, row, 1) for side, row in ((-1, 0), (1, 0), (1, 1), (-1, 1))])

    return [
        fill(strip(1), shade(color)),
        fill(strip(.92), trim),
        fill(strip(.86), linear(shade(color), color)),
        _wall_shadow()
    ]


def floor_seal(color):
    """A ring of light on the floor, where the enemy stands."""
    return [
        line(ellipse(MIDDLE, 606, 196, 62), color, 5, .6),
        line(ellipse(MIDDLE, 604, 168, 50), color, 7, .45, "2 16 30 16")
    ]


def banner(color, trim, emblem):
    """Hangs from the origin."""
    d = poly([(-34, 0), (34, 0), (34, 150), (0, 182), (-34, 150)], 3)
    return [solid(d, color, 10, line(d, trim, 13)), group(emblem, at=(0, 84)), solid(box(-44, -6, 88, 11, 5), trim, 3)]


def chain(length, color="#7a7498"):
    return [
        line(ellipse(0, y, 7, 13), INK, 9) + line(ellipse(0, y, 7, 13), color, 4) if y // 20 %
        2 else line(f"M0,{y - 11} v22", INK, 10) + line(f"M0,{y - 11} v22", color, 5) for y in range(0, length, 20)
    ]
